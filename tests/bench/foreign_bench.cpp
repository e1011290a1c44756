/*
 * Times the importers and exporters of foreign model formats at two sizes, ten to one apart.
 * Import writes a sample file, then parses it repeatedly; Export writes a model repeatedly. The
 * budgets limit the time at full size and its growth from the smaller size, and DXF import is also
 * compared with the assimp command.
 */
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "foreign/dxf.h"
#include "foreign/lwo.h"
#include "foreign/mqo.h"
#include "foreign/mx.h"
#include "foreign/rok.h"
#include "foreign/x.h"
#include "support/foreign_samples.h"
#include "support/sample_models.h"
#include "support/temp_folder.h"

namespace qz {
namespace {

using namespace std::chrono_literals;

using Importer = Result<ImportedModel> (*)(ByteSpan);
using Exporter = Result<Bytes> (*)(const PolyModel&);

constexpr int kMxFaces = 2000;

// Each face has a colour of its own, which is the most work for LWO.
PolyModel Quads(int64_t count) {
    // The pair (index % 256, index / 256) differs for up to 65,536 colours: index 300 gives 44 and
    // 1.
    PolyModel model = FullModel(static_cast<int>(count));
    for (int index = 0; index < CountOf(model.colors); ++index)
        model.colors[index] = {static_cast<float>(index % 256), static_cast<float>(index / 256 % 256)};
    return model;
}

// Taking the exporter as a template argument gives each instance the plain signature that Import
// expects of `write`. The result is dereferenced unchecked, so the export has to succeed.
template <Exporter exporter>
std::string Exported(const PolyModel& model) {
    return std::string(AsText(*exporter(model)));
}

// Gives ImportMx the signature of an Importer by answering its callback with an empty size,
// whatever the name.
Result<ImportedModel> ImportPlainMx(ByteSpan file) {
    return ImportMx(file, [](const std::string&) { return Size{}; });
}

// The argument counts faces of the imported model. Where a quad arrives as two triangles,
// facesPerQuad is 2, and 10,000 faces come from 5,000 quads.
void Import(benchmark::State& state, Importer import, std::string (*write)(const PolyModel&),
            int facesPerQuad) {
    const std::string file = write(Quads(state.range(0) / facesPerQuad));
    while (state.KeepRunning()) {
        const Result<ImportedModel> imported = import(AsBytes(file));
        // An import that fails or drops faces would look fast, so it is reported as an error,
        // which also ends the loop.
        if (!imported || CountOf(imported->model.faces) != state.range(0))
            state.SkipWithError("Faces are missing.");
    }
}
BENCHMARK_CAPTURE(Import, TextX, ImportX, QuadsAsX, 2)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(Import, BinaryX, ImportX, Exported<ExportX>, 2)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(Import, MX, ImportPlainMx, Exported<ExportMx>, 1)->Arg(kMxFaces / 10)->Arg(kMxFaces);
BENCHMARK_CAPTURE(Import, LWO, ImportLwo, Exported<ExportLwo>, 1)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(Import, MQO, ImportMqo, QuadsAsMqo, 1)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(Import, ROK, ImportRok, QuadsAsRok, 1)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(Import, DXF, ImportDxf, QuadsAsDxf, 1)->Arg(1000)->Arg(10000);

void Export(benchmark::State& state, Exporter exporter) {
    const PolyModel model = Quads(state.range(0));
    while (state.KeepRunning()) {
        if (!exporter(model))
            state.SkipWithError("The export failed.");
    }
}
BENCHMARK_CAPTURE(Export, X, ExportX)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(Export, MX, ExportMx)->Arg(kMxFaces / 10)->Arg(kMxFaces);
BENCHMARK_CAPTURE(Export, LWO, ExportLwo)->Arg(1000)->Arg(10000);

void AssimpReadsDxf(benchmark::State& state) {
    const TempFolder folder;
    const Path file = folder.Put("model.dxf", QuadsAsDxf(Quads(kMaxPolygons)));
    // exec replaces the shell with assimp, which spares a second process, and the quotes keep a
    // path with spaces together.
    const std::string command = "exec assimp info '" + file.string() + "' -r >/dev/null";
    while (state.KeepRunning()) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("assimp failed.");
    }
}
// The work happens in a child process, whose CPU time isn't that of the benchmark's thread, so
// wall time decides how many iterations run.
BENCHMARK(AssimpReadsDxf)->UseRealTime();

Budget FullSize(const std::string& benchmark, int faces = kMaxPolygons) {
    std::string title = benchmark + ", " + std::to_string(faces) + " faces";
    // Turns "Import/MX, 2000 faces" into "Import MX, 2000 faces". The name must contain a slash,
    // or the index would be out of range.
    title[title.find('/')] = ' ';
    return TimeBudget(title, benchmark + "/" + std::to_string(faces), 20ms);
}

// Linear work takes about 10 times as long for ten times the faces and quadratic work about 100
// times, so a limit of 15 allows some overhead but catches the latter.
Budget Growth(const std::string& benchmark, int faces = kMaxPolygons) {
    return RatioBudget("  against a tenth of the faces", benchmark + "/" + std::to_string(faces), 15,
                       benchmark + "/" + std::to_string(faces / 10));
}

// The names must match the registered benchmarks including the argument, so both a size and its
// tenth have to be registered above. Rows are printed in this order, which puts each indented
// title under the one it refers to.
const Budgets kBudgets{
    FullSize("Import/TextX"),
    Growth("Import/TextX"),
    FullSize("Import/BinaryX"),
    Growth("Import/BinaryX"),
    FullSize("Import/MX", kMxFaces),
    Growth("Import/MX", kMxFaces),
    FullSize("Import/LWO"),
    Growth("Import/LWO"),
    FullSize("Import/MQO"),
    Growth("Import/MQO"),
    FullSize("Import/ROK"),
    Growth("Import/ROK"),
    FullSize("Import/DXF"),
    Growth("Import/DXF"),
    RatioBudget("  against assimp info -r", "Import/DXF/10000", 0.5, "AssimpReadsDxf"),
    FullSize("Export/X"),
    Growth("Export/X"),
    FullSize("Export/MX", kMxFaces),
    Growth("Export/MX", kMxFaces),
    FullSize("Export/LWO"),
    Growth("Export/LWO"),
};

}  // namespace
}  // namespace qz
