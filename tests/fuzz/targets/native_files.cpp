/*
 * Registers the readers of the program's own formats as fuzz targets. Exercise joins a reader and
 * a writer into one check, which saves and reloads what was read and then passes it to the Use
 * overload for its type. The Use functions pose, map or play the document, so that bad indices or
 * counts that a reader let through show up there.
 */
#include <gtest/gtest.h>

#include "fuzz/target.h"
#include "model/collision.h"
#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzc.h"
#include "model/formats/qzm.h"
#include "model/formats/qzo.h"
#include "model/formats/qzp.h"
#include "model/formats/qzv.h"
#include "model/formats/sample_files.h"
#include "model/movie_timeline.h"
#include "model/poly_model_pose.h"
#include "model/rigging.h"
#include "model/uv_mapping.h"

namespace qz {
namespace {

// Poses the document in each of its motions, at frames inside and outside them.
template <typename Document>
void Play(Document& document, void (*pose)(Document&)) {
    // Motions are tried from 0 until SelectMotion refuses a number, so a document without motions
    // is not posed at all.
    for (int motion = 0; SelectMotion(document, motion); ++motion) {
        for (const int frame : {0, 20, 1000}) {
            document.playhead.frame = frame;
            pose(document);
        }
    }
}

void Use(PolyModel& model) {
    // Weights run parallel to positions, and a loaded model has at least one texture, group and
    // sound. A failed ASSERT leaves Use before the calls below rely on that.
    ASSERT_EQ(model.weights.size(), model.positions.size());
    ASSERT_FALSE(model.textures.empty() || model.groups.empty() || model.sounds.empty());
    // Replaces the weights from the file, so the skinning after it works with the computed ones.
    AutoAssignPolyBoneWeights(model);
    Play(model, SkinPolyModel);
    AutoMapPolyModelUVs(model, 0);
}

void Use(BoneModel2D& model) {
    Play(model, SkinBoneModel2D);
    AutoMapBoneModel2DUVs(model, 0);
}

void Use(Object2D& object) {
    Play(object, AnimateObject2D);
}

void Use(Object3D& object) {
    Play(object, UpdateObject3DPose);
    GetObject3DRotationMatrix(object, CountOf(object.parts) - 1);
}

void Use(CollisionMap& map) {
    PolyModelSlots models;
    // One model and one active character are set up, so that the map has something to collide
    // with.
    models[0].emplace();
    CollisionTrial trial;
    trial.characters[0].active = true;
    ResolveCollisionMapCharacters(map, models, trial);
}

void Use(MovieDocument& movie) {
    Scene scene{.movie = movie, .moviePlayback = {.loaded = true}};
    // Gives each item an empty model, so the keys and the posing have a model to act on.
    for (int item = 0; item < CountOf(movie.items); ++item)
        scene.polyModels[item].emplace();
    for (const MoviePlayState state : {MOVIE_STOPPED, MOVIE_PLAYING}) {
        scene.moviePlayback.state = state;
        for (const int frame : {0, 20, movie.length}) {
            RememberMovieKeys(movie, scene.moviePlayback);
            scene.moviePlayback.frame = frame;
            ApplyMovieKeys(scene);
        }
    }
    PoseScene(scene);
}

// What loads can be saved, loads again, saves as the same bytes, and can be played.
template <typename Record>
auto Exercise(Result<Record> (*read)(ByteSpan), Result<Bytes> (*write)(const Record&)) {
    return [=](ByteSpan file) {
        Result<Record> record = read(file);
        if (!record)
            return;
        const Result<Bytes> saved = write(*record);
        ASSERT_TRUE(saved);
        // Compares two saves, not the save and the input, because an older or damaged file need
        // not come back byte for byte.
        EXPECT_TRUE(*write(*read(*saved)) == *saved);
        // Runs last, since it changes the record.
        Use(*record);
    };
}

// Takes just the model out of the file, which gives Exercise the same record type that WriteQzp
// accepts.
Result<PolyModel> ReadModel(ByteSpan file) {
    Result<QzpFile> read = ReadQzp(file);
    return read ? Result<PolyModel>(std::move(read->model)) : read.Error();
}

// ReadQzm fills an existing model, so it gets a default one here. If reading fails, the
// half-filled model is discarded.
Result<PolyModel> ReadMotionList(ByteSpan file) {
    PolyModel model;
    const Status read = ReadQzm(file, model);
    return read ? Result<PolyModel>(std::move(model)) : read.Error();
}

// Copies the version list into the returned function, which outlives this call, and builds the
// samples when it is called.
auto Samples(Bytes (*sample)(int), const std::vector<int>& versions) {
    return [=] {
        std::vector<Bytes> samples;
        for (const int version : versions)
            samples.push_back(sample(version));
        return samples;
    };
}

using Files = std::vector<Bytes>;

// A sample of any listed version is written by the same writer as the rest of its entry. To cover
// a further version, add its number to the list, provided that the sample function can build it.
const FuzzTargets kTargets{
    {"qzp", Samples(SampleQzp, {2003030, 2004002, 2005000}), Exercise(ReadModel, WriteQzp)},
    {"qzpOld", Samples(SampleQzp, {2000080, 2001010, 2001060, 2002020, 2002100}),
     Exercise(ReadModel, WriteQzp)},
    {"qzpPart", Samples(SampleQzp, {2005000}), Exercise(ReadQzpPart, WriteQzp)},
    {"qzm", [] { return Files{SampleQzm()}; }, Exercise(ReadMotionList, WriteQzm)},
    {"qzb", Samples(SampleQzb, {2004000}), Exercise(ReadQzb, WriteQzb)},
    {"qza", Samples(SampleQza, {2003000, 2004000, 2004050}), Exercise(ReadQza, WriteQza)},
    {"qzo", [] { return Files{SampleQzo()}; }, Exercise(ReadQzo, WriteQzo)},
    {"qzc", Samples(SampleQzc, {2002000, 2002010}), Exercise(ReadQzc, WriteQzc)},
    {"qzv", [] { return Files{Lay(SampleQzv(), SampleQzvTrailer())}; }, Exercise(ReadQzv, WriteQzv)},
};

}  // namespace
}  // namespace qz
