#pragma once

#include <bitset>

#include "model/scene.h"
#include "shell/module_state.h"

namespace qz {

// The open documents, and which of their records the editors work on.
struct CurrentContext {
    Scene scene;
    int layer = 0;  // The slot of the current 3D model and of the current 2D bone model.
    int selectedBone = 0;
    int currentPart = 0;
    int currentGroup = 0;
    int currentTexture = 0;
};

inline CurrentContext& Context() {
    return StateOf<CurrentContext>();
}

inline Scene& CurrentScene() {
    return Context().scene;
}

// Each is null while its slot is empty. Don't keep one across a load.

inline PolyModel* CurrentPolyModel() {
    return RecordIn(CurrentScene().polyModels, Context().layer);
}

inline BoneModel2D* CurrentBoneModel2D() {
    return RecordIn(CurrentScene().boneModels2D, Context().layer);
}

inline Object2D* CurrentObject2D() {
    return RecordIn(CurrentScene().objects2D, 0);
}

inline Object3D* CurrentObject3D() {
    return RecordIn(CurrentScene().objects3D, 0);
}

// The 2D bone model in the 2D editor, and elsewhere the 3D model.
Mesh* CurrentMesh();

// Brings the current bone, part, group, texture and motion, and the selection, within the document that is
// being edited. RefreshModePanels does this.
void KeepContextWithinDocument();

// What is selected of the current 2D or 3D model.
struct SelectionBuffers {
    bool faceSelectMode = true;
    std::bitset<kMaxPolygons> faces;
    std::bitset<kMaxVertices> vertices;
    std::bitset<kMaxVertices> uvs;

    void Clear() {
        faces.reset();
        vertices.reset();
        uvs.reset();
    }
};

inline SelectionBuffers& Selection() {
    return StateOf<SelectionBuffers>();
}

}  // namespace qz
