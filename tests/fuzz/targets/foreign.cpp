/*
 * Registers the importers of foreign formats as fuzz targets. Whatever an importer accepts is
 * checked as a model and then sent through three exporters, whose output must load again, so a
 * file also tests code beyond its own reader.
 */
#include "foreign/dxf.h"
#include "foreign/importing.h"
#include "foreign/lwo.h"
#include "foreign/mqo.h"
#include "foreign/rok.h"
#include "foreign/sample_x_files.h"
#include "foreign/x.h"
#include "fuzz/target.h"

namespace qz {
namespace {

// An export may be refused, but what it writes must load.
void ExpectReadable(const Result<Bytes>& exported, Importer import) {
    EXPECT_TRUE(!exported || import(*exported));
}

FuzzTarget Target(const std::string& name, Importer import, std::vector<std::string> (*samples)()) {
    // Keeps the function and calls it later. The targets are built during static initialization,
    // when strings in other source files, such as the X scene, may not be constructed yet.
    const auto sampleBytes = [samples] {
        std::vector<Bytes> files;
        for (const std::string& file : samples())
            files.emplace_back(file.begin(), file.end());
        return files;
    };
    const auto exercise = [import](ByteSpan file) {
        const Result<ImportedModel> imported = import(file);
        if (!imported)
            return;
        // Comes first, because the exporters below work on the same model.
        ExpectWholeModel(imported->model);
        ExpectReadable(ExportX(imported->model), ImportX);
        ExpectReadable(ExportMx(imported->model), ImportMxWithImages);
        ExpectReadable(ExportLwo(imported->model), ImportLwo);
    };
    return {name, sampleBytes, exercise};
}

// Adds a texture and a mirror line to the sample, so that damage reaches those readers too.
std::string TexturedMqo() {
    return Replaced(Replaced(SampleMqo(), "col(", "tex(\"a.bmp\") col("), "\tvertex", "mirror 1\r\nvertex");
}

const FuzzTargets kTargets{
    Target("x", ImportX, SampleXScenes),
    Target("mx", ImportMxWithImages, [] { return std::vector{SampleMx("wood")}; }),
    Target("lwo", ImportLwo, [] { return std::vector{SampleLwo()}; }),
    Target("mqo", ImportMqo, [] { return std::vector{TexturedMqo()}; }),
    Target("rok", ImportRok, [] { return std::vector{SampleRok()}; }),
    Target("dxf", ImportDxf, [] { return std::vector{SampleDxf()}; }),
};

}  // namespace
}  // namespace qz
