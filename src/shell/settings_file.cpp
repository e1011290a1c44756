/*
 * Converts the settings to and from the bytes of the settings file. Reading starts from a copy of
 * the defaults and replaces a field only if the file reached that far, so an empty file gives the
 * defaults unchanged. The file has no field names: ReadSettings and WriteSettings must handle the
 * same fields in the same order and widths, and a change to one needs its counterpart in the
 * other.
 */
#include "shell/settings_file.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/text.h"

namespace qz {
namespace {

constexpr int32_t kSettingsVersion = 2003041;
constexpr size_t kReservedBytes = 32;

// A file whose main window lies outside this range counts as damaged.
constexpr int kLeastCoordinate = -32;
constexpr Size kLargestWindow{1600, 1200};

bool IsPlausible(Rect frame) {
    const auto within = [](int value, int most) { return value >= kLeastCoordinate && value <= most; };
    return within(frame.x, kLargestWindow.width) && within(frame.width, kLargestWindow.width) &&
           within(frame.y, kLargestWindow.height) && within(frame.height, kLargestWindow.height);
}

// Brings a frame into the range that IsPlausible accepts, so that a file written here is not taken
// for damaged: a width of 1920 is stored as 1600.
Rect MadePlausible(Rect frame) {
    const auto clamp = [](int value, int most) { return std::clamp(value, kLeastCoordinate, most); };
    return {clamp(frame.x, kLargestWindow.width), clamp(frame.y, kLargestWindow.height),
            clamp(frame.width, kLargestWindow.width), clamp(frame.height, kLargestWindow.height)};
}

// A field that the file ends before keeps its value.
template <typename Field>
void Take(const ByteReader& in, Field& field, Field value) {
    // The argument was read before this call, so Ok already covers that read.
    if (in.Ok())
        field = std::move(value);
}

// Bounded, so that no arithmetic on a window's place can overflow.
int ReadCoordinate(ByteReader& in) {
    // The bound does not hide damage: a main window width of 70000 comes out as 32767, which
    // IsPlausible still rejects.
    return std::clamp<int32_t>(in.I32(), INT16_MIN, INT16_MAX);
}

Rect ReadRect(ByteReader& in) {
    // Braces evaluate from left to right, which keeps the file's order of x, y, width and height;
    // arguments in parentheses would have no fixed order.
    return {ReadCoordinate(in), ReadCoordinate(in), ReadCoordinate(in), ReadCoordinate(in)};
}

ShadowMode ReadShadowMode(ByteReader& in) {
    const auto mode = static_cast<ShadowMode>(in.I32());
    return mode == ShadowMode::PLANAR || mode == ShadowMode::STENCIL ? mode : ShadowMode::NONE;
}

void ReadOptions(ByteReader& in, AppOptions& options) {
    for (bool* flag : {&options.updateEditedViewOnly, &options.antialias, &options.light})
        Take(in, *flag, in.Flag());
    Take(in, options.shadowMode, ReadShadowMode(in));
    for (bool* flag : {&options.showNormals, &options.noAutoSelect, &options.grid, &options.toon})
        Take(in, *flag, in.Flag());
    // The polygon limit is stored, but every start begins with the same one.
    in.Skip(sizeof(int32_t));
}

ViewLayout ReadView(ByteReader& in) {
    if (!in.Flag())
        return {};
    ViewLayout view{
        .inUse = true, .frame = ReadRect(in), .projection = static_cast<ViewProjection>(in.I32())};
    for (int32_t& value : view.reserved)
        value = in.I32();
    // Checked after the whole view has been read, so the next one starts at the right byte. An
    // unknown projection gives an empty layout.
    return IsOrthographic(view.projection) || view.projection == PROJ_NONE ? view : ViewLayout{};
}

void ReadViews(ByteReader& in, std::array<ViewLayout, kMaxViews>& views) {
    std::array<ViewLayout, kMaxViews> stored;
    const int count = in.Count(kMaxViews);
    for (int view = 0; view < count; ++view)
        stored[view] = ReadView(in);
    // The main view keeps the layout it came with, whatever the file says.
    stored[kMainView] = views[kMainView];
    // The views are taken together: if the file ends among them, none is replaced.
    Take(in, views, stored);
}

void WriteRect(ByteWriter& out, Rect rect) {
    for (const int value : {rect.x, rect.y, rect.width, rect.height})
        out.I32(value);
}

void WriteOptions(ByteWriter& out, const AppOptions& options) {
    for (const bool flag : {options.updateEditedViewOnly, options.antialias, options.light})
        out.Flag(flag);
    out.I32(static_cast<int32_t>(options.shadowMode));
    for (const bool flag : {options.showNormals, options.noAutoSelect, options.grid, options.toon})
        out.Flag(flag);
    out.I32(kMaxPolygons);
}

void WriteViews(ByteWriter& out, std::span<const ViewLayout> views) {
    // Unused slots at the end are left off, while those in between are written as a lone flag,
    // since a view is known by its position. With slots 0 and 2 in use, the count is 3.
    while (!views.empty() && !views.back().inUse)
        views = views.first(views.size() - 1);
    out.I32(CountOf(views));
    for (const ViewLayout& view : views) {
        out.Flag(view.inUse);
        if (!view.inUse)
            continue;
        WriteRect(out, view.frame);
        out.I32(static_cast<int32_t>(view.projection));
        for (const int32_t value : view.reserved)
            out.I32(value);
    }
}

void WritePath(ByteWriter& out, const std::string& path) {
    const std::string stored = FitsField(path, kLongField) ? EncodeCp932Lossy(path) : "";
    out.Raw(AsBytes(stored));
    // Pads the field to its fixed width, so that what follows stays in place. The sizes are
    // unsigned, so a longer text would make the difference wrap.
    out.Zeros(kLongField - stored.size());
}

}  // namespace

AppSettings ReadSettings(ByteSpan file, const AppSettings& defaults) {
    AppSettings settings = defaults;
    ByteReader in(file);
    const int32_t version = in.I32();
    Take(in, settings.mainWindow, ReadRect(in));
    in.Skip(kReservedBytes);
    ReadOptions(in, settings.options);
    ReadViews(in, settings.views);
    const int toolWindowCount = in.Count(CountOf(settings.toolWindows));
    for (ToolWindowLayout& window : std::span(settings.toolWindows).first(toolWindowCount))
        Take(in, window, {{ReadCoordinate(in), ReadCoordinate(in)}, {in.I32(), in.I32()}});
    for (std::string* path : {&settings.programFolder, &settings.programSource})
        Take(in, *path, in.FixedText(kLongField));
    for (bool* flag : {&settings.options.cpuOccupy, &settings.options.vsync})
        Take(in, *flag, in.U8() != 0);

    // Another version or an implausible frame costs the window places and three options; the rest,
    // such as antialias and the program paths, stays as read.
    if (version != kSettingsVersion || !IsPlausible(settings.mainWindow)) {
        settings.mainWindow = defaults.mainWindow;
        settings.views = defaults.views;
        settings.toolWindows = defaults.toolWindows;
        for (const auto option : {&AppOptions::toon, &AppOptions::noAutoSelect, &AppOptions::grid})
            settings.options.*option = defaults.options.*option;
    }
    return settings;
}

Bytes WriteSettings(const AppSettings& settings) {
    ByteWriter out;
    out.I32(kSettingsVersion);
    WriteRect(out, MadePlausible(settings.mainWindow));
    out.Zeros(kReservedBytes);
    WriteOptions(out, settings.options);
    WriteViews(out, settings.views);
    out.I32(CountOf(settings.toolWindows));
    for (const ToolWindowLayout& window : settings.toolWindows) {
        for (const int32_t value : {window.corner.x, window.corner.y, window.reserved[0], window.reserved[1]})
            out.I32(value);
    }
    WritePath(out, settings.programFolder);
    WritePath(out, settings.programSource);
    out.U8(settings.options.cpuOccupy);
    out.U8(settings.options.vsync);
    return *out.Finish();
}

}  // namespace qz
