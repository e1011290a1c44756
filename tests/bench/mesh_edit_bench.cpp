/*
 * Times each mesh edit on a copy of a generated model and limits what it may cost. MeasureEdit
 * holds the timed loop, and a benchmark gives it the starting model, the selection and the edit,
 * often wrapped in a lambda that binds further arguments. Most starting sizes are worked out
 * backwards from the benchmark's argument, so that the result of the edit fits the model's tables.
 * The budgets at the end find their measurements by benchmark name and argument, so renaming a
 * function or changing an Arg means changing the strings there too.
 */
#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "editor3d/modeling/mesh_operations.h"
#include "support/sample_models.h"

namespace qz {
namespace {

using namespace std::chrono_literals;

// Sets every bit, however many faces and vertices the model has, so one selection serves all
// sizes.
SelectionBuffers AllFaces() {
    SelectionBuffers selection;
    selection.faces.set();
    selection.vertices.set();
    return selection;
}

SelectionBuffers AllVertices() {
    SelectionBuffers selection{.faceSelectMode = false};
    selection.vertices.set();
    return selection;
}

// An edit as the palette makes it, on a fresh copy of the model: with its normals, and with the copy that
// the undo step keeps. The argument is the number of faces of the larger of the model before and after.
template <typename Edit>
void MeasureEdit(benchmark::State& state, const PolyModel& start, const SelectionBuffers& selection,
                 const Edit& edit) {
    // These outlive the passes, so storage they already hold can be used again and the passes
    // don't each start from empty objects.
    PolyModel model;
    SelectionBuffers working;
    PolyModelContent undo;
    for (auto _ : state) {
        CopyPolyModel(start, model);
        // The edit gets the selection by reference and may change it. Without a new copy, the
        // second pass would start from what the first one left selected.
        working = selection;
        // An edit that refuses its input returns early and would look very fast, so a pass without
        // a change is reported as an error and not as a good time.
        if (!edit(model, working).changed)
            state.SkipWithError("the edit changed nothing");
        undo = model;
        // Nothing reads the undo copy, so this keeps the compiler from dropping the work of making
        // it.
        benchmark::DoNotOptimize(undo.faces.data());
    }
}

int Faces(const benchmark::State& state, int part = 1) {
    // With an argument of 10,000 and a part of 5, the model starts with 2,000 faces. Arguments
    // should divide evenly by the part, as the rest is cut off.
    return static_cast<int>(state.range(0)) / part;
}

void DeleteLeftHalfEdit(benchmark::State& state) {
    MeasureEdit(state, FullModel(Faces(state)), AllFaces(), DeleteLeftHalf);
}
// Each Arg becomes part of the name, as in DeleteLeftHalfEdit/10000, which is how the budgets
// refer to it.
BENCHMARK(DeleteLeftHalfEdit)->Arg(1000)->Arg(10000);

void FlipEdit(benchmark::State& state) {
    MeasureEdit(state, FullModel(Faces(state)), AllFaces(), FlipSelectedFaces);
}
BENCHMARK(FlipEdit)->Arg(1000)->Arg(10000);

// Each quad leaves four points.
void BreakEdit(benchmark::State& state) {
    // For 10,000 this starts with 2,500 quads, and 2,500 * 4 points make 10,000 faces.
    MeasureEdit(state, FullModel(Faces(state, 4)), AllFaces(), BreakSelectedFaces);
}
BENCHMARK(BreakEdit)->Arg(1000)->Arg(10000);

// Each quad gains a wall of four.
void ExtrudeEdit(benchmark::State& state) {
    // For 10,000 this starts with 2,000 quads. Each ends as itself and four walls, and 2,000 * 5
    // makes 10,000 faces.
    MeasureEdit(state, FullModel(Faces(state, 5)), AllFaces(),
                [](PolyModel& model, SelectionBuffers& selection) {
                    return ExtrudeSelectedFaces(model, selection, 1.0f);
                });
}
BENCHMARK(ExtrudeEdit)->Arg(1000)->Arg(10000);

void OptimizeEdit(benchmark::State& state) {
    MeasureEdit(state, FullModel(Faces(state)), AllFaces(), OptimizeModel);
}
BENCHMARK(OptimizeEdit)->Arg(1000)->Arg(10000);

void RotateColorsEdit(benchmark::State& state) {
    MeasureEdit(state, FullModel(Faces(state)), AllFaces(), RotateCornerColors);
}
BENCHMARK(RotateColorsEdit)->Arg(1000)->Arg(10000);

// Each quad becomes four with sixteen vertices, which fills every table.
void SplitEdit(benchmark::State& state) {
    // The part is 5 although a quad becomes four: 2,000 quads end as 8,000 faces, below the
    // argument, because here the faces are not what runs out first.
    MeasureEdit(state, FullModel(Faces(state, 5)), AllFaces(), SplitSelectedQuads);
}
BENCHMARK(SplitEdit)->Arg(1000)->Arg(10000);

void DeleteFacesEdit(benchmark::State& state) {
    MeasureEdit(state, FullModel(Faces(state)), AllFaces(), DeleteSelection);
}
BENCHMARK(DeleteFacesEdit)->Arg(1000)->Arg(10000);

void DeleteVerticesEdit(benchmark::State& state) {
    SelectionBuffers selection{.faceSelectMode = false};
    // Takes vertices 0, 3, 6 and so on, so that deleted and kept vertices alternate through the
    // whole table instead of forming one block.
    for (int vertex = 0; vertex < Faces(state) * kMaxCorners; vertex += 3)
        selection.vertices[vertex] = true;
    // This is the same function that DeleteFacesEdit measures; only the selection tells the two
    // cases apart.
    MeasureEdit(state, FullModel(Faces(state)), selection, DeleteSelection);
}
BENCHMARK(DeleteVerticesEdit)->Arg(1000)->Arg(10000);

void MergeVerticesEdit(benchmark::State& state) {
    MeasureEdit(state, FullModel(Faces(state)), AllVertices(), MergeSelection);
}
BENCHMARK(MergeVerticesEdit)->Arg(1000)->Arg(10000);

// The first rows of the full model's sheet, which become one face. The argument is the number selected.
void MergeFacesEdit(benchmark::State& state) {
    SelectionBuffers selection;
    for (int face = 0; face < Faces(state); ++face)
        selection.faces[face] = true;
    // The model is full for every argument, so the times differ only through the number of
    // selected faces.
    MeasureEdit(state, FullModel(), selection, MergeSelection);
}
// The budgets compare 1,000 with 100 here, and 10,000 has a time limit of its own.
BENCHMARK(MergeFacesEdit)->Arg(100)->Arg(1000)->Arg(10000);

void CreateFaceEdit(benchmark::State& state) {
    SelectionBuffers selection{.faceSelectMode = false};
    for (const int vertex : {0, 5, 10, Faces(state) * 3})
        selection.vertices[vertex] = true;
    // One face fewer leaves room for the new one: 9,999 and 1 make 10,000.
    MeasureEdit(state, FullModel(Faces(state) - 1), selection, CreateFaceFromSelection);
}
BENCHMARK(CreateFaceEdit)->Arg(1000)->Arg(10000);

// The colour is the last entry of a full table.
void ApplyColorEdit(benchmark::State& state) {
    PolyModel model = FullModel(Faces(state));
    model.colors.back() = {10, 20, 30, 255};
    MeasureEdit(state, model, AllVertices(), [](PolyModel& edited, SelectionBuffers& selection) {
        // This must stay equal to the colour put into the table above. A search from the front of
        // the table then meets it last.
        return ApplyColorToSelection(edited, selection, {10, 20, 30, 255});
    });
}
BENCHMARK(ApplyColorEdit)->Arg(1000)->Arg(10000);

void TypedCoordinatesEdit(benchmark::State& state) {
    MeasureEdit(state, FullModel(Faces(state)), AllVertices(),
                [](PolyModel& model, SelectionBuffers& selection) {
                    // Only the second coordinate has a value; std::nullopt stands for the two that
                    // were not typed.
                    return SetSelectedCoordinates(model, selection, std::nullopt, 1.0f, std::nullopt);
                });
}
BENCHMARK(TypedCoordinatesEdit)->Arg(1000)->Arg(10000);

// Half a full model joins the other half.
void AddPrimitiveEdit(benchmark::State& state) {
    const PolyModel source = FullModel(Faces(state, 2));
    // The source is both the starting model and the model added, so 5,000 faces and 5,000 more
    // make 10,000. It stays unchanged, because each pass edits a copy.
    MeasureEdit(state, source, {}, [&](PolyModel& model, SelectionBuffers& selection) {
        return AddModel(model, selection, source, PrimitivePlacement({1, 2, 3}, 1.0f, 0));
    });
}
BENCHMARK(AddPrimitiveEdit)->Arg(1000)->Arg(10000);

void AddModelFileEdit(benchmark::State& state) {
    const PolyModel source = FullModel(Faces(state, 2));
    MeasureEdit(state, source, {}, [&](PolyModel& model, SelectionBuffers& selection) {
        return AddModel(model, selection, source, ModelFilePlacement({1, 2, 3}, 0));
    });
}
BENCHMARK(AddModelFileEdit)->Arg(1000)->Arg(10000);

void CopyEdit(benchmark::State& state) {
    // Lives outside the edit, so each pass writes over the clipboard of the pass before.
    PolyModelContent clipboard;
    MeasureEdit(state, FullModel(Faces(state)), AllFaces(),
                [&](PolyModel& model, SelectionBuffers& selection) {
                    return CopySelection(model, selection, clipboard);
                });
}
BENCHMARK(CopyEdit)->Arg(1000)->Arg(10000);

void PasteEdit(benchmark::State& state) {
    const PolyModel half = FullModel(Faces(state, 2));
    PolyModelContent clipboard;
    // Filled once before the loop, so that only the paste is timed.
    CopySelection(half, AllFaces(), clipboard);
    MeasureEdit(state, half, {}, [&](PolyModel& model, SelectionBuffers& /*selection*/) {
        return PasteClipboard(model, clipboard);
    });
}
BENCHMARK(PasteEdit)->Arg(1000)->Arg(10000);

Budget EditBudget(const std::string& title, const std::string& edit) {
    return TimeBudget(title + " a full model, with undo", edit + "/10000", 16ms);
}

Budget GrowthBudget(const std::string& edit) {
    // Ten times the faces should take about ten times as long. The limit of 15 leaves some slack
    // for that, while work that grows with the square of the faces would come to about 100.
    return RatioBudget("  against a tenth of the faces", edit + "/10000", 15, edit + "/1000");
}

const Budgets kBudgets{
    EditBudget("Delete the left half of", "DeleteLeftHalfEdit"),
    GrowthBudget("DeleteLeftHalfEdit"),
    EditBudget("Flip the faces of", "FlipEdit"),
    GrowthBudget("FlipEdit"),
    EditBudget("Break the faces into", "BreakEdit"),
    GrowthBudget("BreakEdit"),
    EditBudget("Extrude faces into", "ExtrudeEdit"),
    GrowthBudget("ExtrudeEdit"),
    EditBudget("Optimise", "OptimizeEdit"),
    GrowthBudget("OptimizeEdit"),
    EditBudget("Rotate the corner colours of", "RotateColorsEdit"),
    GrowthBudget("RotateColorsEdit"),
    EditBudget("Split quads into", "SplitEdit"),
    GrowthBudget("SplitEdit"),
    EditBudget("Delete the faces of", "DeleteFacesEdit"),
    GrowthBudget("DeleteFacesEdit"),
    EditBudget("Delete vertices of", "DeleteVerticesEdit"),
    GrowthBudget("DeleteVerticesEdit"),
    EditBudget("Merge the vertices of", "MergeVerticesEdit"),
    GrowthBudget("MergeVerticesEdit"),
    TimeBudget("Merge 1,000 faces of a full model, with undo", "MergeFacesEdit/1000", 100ms),
    RatioBudget("  against a tenth of the faces", "MergeFacesEdit/1000", 15, "MergeFacesEdit/100"),
    EditBudget("Merge all faces of", "MergeFacesEdit"),
    EditBudget("Create a face in", "CreateFaceEdit"),
    GrowthBudget("CreateFaceEdit"),
    EditBudget("Colour the corners of", "ApplyColorEdit"),
    GrowthBudget("ApplyColorEdit"),
    EditBudget("Type the heights of", "TypedCoordinatesEdit"),
    GrowthBudget("TypedCoordinatesEdit"),
    EditBudget("Add a primitive into", "AddPrimitiveEdit"),
    GrowthBudget("AddPrimitiveEdit"),
    EditBudget("Add a model file into", "AddModelFileEdit"),
    GrowthBudget("AddModelFileEdit"),
    EditBudget("Copy all of", "CopyEdit"),
    GrowthBudget("CopyEdit"),
    EditBudget("Paste into", "PasteEdit"),
    GrowthBudget("PasteEdit"),
};

}  // namespace
}  // namespace qz
