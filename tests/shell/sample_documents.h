#pragma once

#include "model/formats/qzp.h"
#include "model/formats/sample_files.h"
#include "resources/commands.h"
#include "support/sample_models.h"
#include "support/sample_sounds.h"
#include "support/scenario/scenario.h"

namespace qz {

// A kind of document that the File menus open and save, with a sample of it.
struct DocumentKind {
    std::string format;
    Command open;
    Command save;
    Bytes sample;
};

inline std::vector<DocumentKind> DocumentKinds() {
    using enum Command;
    return {{"QZM", OPEN_QZM, SAVE_QZM, SampleQzm()}, {"QZB", OPEN_QZB, SAVE_QZB, SampleQzb()},
            {"QZA", OPEN_QZA, SAVE_QZA, SampleQza()}, {"QZO", OPEN_QZO, SAVE_QZO, SampleQzo()},
            {"QZC", OPEN_QZC, SAVE_QZC, SampleQzc()}, {"QZV", OPEN_QZV, SAVE_QZV, SampleQzv()}};
}

// A model with a texture entry for each of these files.
inline PolyModel NamingPictures(const std::vector<std::string>& files) {
    PolyModel model = SquareModel({}, 2);
    for (const std::string& file : files)
        model = WithTexture(model, file);
    return model;
}

class DocumentFiles : public Scenario {
protected:
    // All that the sample documents name.
    void PutTheirFiles() {
        PutImage("ソ表.bmp", {0, 0, 255}, {10, 6});
        folder.Put("sounds/a.wav", ToneFile(1000, 0.01));
        for (const char* name : {"ソ.QZP", "hand.QZP", "ground.QZP", "a.QZP"})
            folder.Put(name, *WriteQzp(WithTexture(SquareModel({}, 2), "ソ表.bmp")));
    }
};

}  // namespace qz
