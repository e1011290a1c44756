/*
 * Runs the program for a test and works it as a user would. Time moves on in Pass, and Rest
 * repeats it until the views are drawn, so whatever reads the screen rests first. Answers to
 * dialogs are queued in `boxes` before the action that opens them, because a dialog is answered
 * while that action is still under way.
 */
#include "support/scenario/scenario.h"

#include "app/command_table.h"
#include "model/formats/qzp.h"
#include "platform/media/image_files.h"
#include "platform/ui/dialog.h"
#include "render/camera.h"
#include "shell/modes.h"
#include "shell/views.h"

namespace qz {

void Scenario::SetUp() {
    copy(QUAZIBO_DATA_FOLDER, folder / "Data", std::filesystem::copy_options::recursive);
    Restart();
}

void Scenario::TearDown() {
    // The boxes go first, while the program still exists. Their destructor reports answers that
    // were never used.
    boxes.reset();
    program.reset();
}

void Scenario::Restart() {
    if (program && program->IsRunning()) {
        // Queued before Close, which asks its question before it returns. If no question came, the
        // unused answer would fail the test when the boxes are destroyed.
        boxes->AnswerYes();
        Close();
    }
    TearDown();
    ASSERT_TRUE(program.emplace(folder.Root()).Started());
    boxes.emplace();
    Rest();
}

void Scenario::Pass(int count) {
    for (int pass = 0; pass < count; ++pass) {
        // 1,000,000 / 60 in whole numbers is 16,666 microseconds.
        ui::Sleep(std::chrono::microseconds(1'000'000 / 60));
        program->Step(ui::Duration::zero());
    }
}

void Scenario::Rest() {
    Settle();
    ui::Sleep(ui::kDialogTick);
    // A mode that plays never runs out of things to draw.
    for (int pass = 0; pass < 2 * kMaxViews; ++pass) {
        Pass();
        // Checked after a pass, so at least one turn is made even when nothing was waiting to be
        // drawn.
        if (std::ranges::none_of(Views().views, &View::redraw))
            break;
    }
}

Image Scenario::Look(const Where& where) {
    Rest();
    return ScreenPixels(where);
}

Rgba Scenario::LookAt(Vec3 point) {
    const Image screen = Look();
    // The camera is read after Look, which has let the program come to rest, so it matches the
    // picture.
    const Vec3 at = Projector(GetCamera(), screen.size)(point);
    // The bounds are tested before truncation, which would turn -0.5 into 0 and let a point
    // outside the picture pass. A z of 0 or less is not in front of the camera.
    const bool inView =
        at.z > 0 && at.x >= 0 && at.x < screen.size.width && at.y >= 0 && at.y < screen.size.height;
    EXPECT_TRUE(inView);
    return inView ? screen.At(TruncateToInt(at.x), TruncateToInt(at.y)) : Rgba{};
}

void Scenario::Drag(MouseButton button, Point from, Point to, const Where& where) {
    PressMouse(button, from, where);
    // A stop halfway, with a turn of the loop, so that the program sees a movement and not just
    // its two ends. From (0, 0) to (5, 3) it is at (2, 1).
    MoveMouse({(from.x + to.x) / 2, (from.y + to.y) / 2}, where);
    Pass();
    MoveMouse(to, where);
    ReleaseMouse(button, to, where);
}

void Scenario::FileMenu(const std::string& item, const Path& path) {
    boxes->AnswerPath(path);
    ChooseMenu({"ファイル", item});
}

void Scenario::FileCommand(Command command, const Path& path) {
    boxes->AnswerPath(path);
    RunCommand(command);
}

std::string Scenario::MessageAfter(const Path& path, const std::function<void()>& ask) {
    // Discards the records of earlier boxes, so that the text returned can only come from this
    // request. When no message appears the result is empty, and the answer OK stays in the queue
    // for the next box.
    boxes->Take();
    boxes->AnswerPath(path);
    boxes->AnswerOk();
    ask();
    const std::vector<std::string> messages = boxes->TakeMessages();
    return messages.empty() ? "" : messages.back();
}

std::string Scenario::FileMenuMessage(const std::string& item, const Path& path) {
    return MessageAfter(path, [&] { ChooseMenu({"ファイル", item}); });
}

std::string Scenario::FileCommandMessage(Command command, const Path& path) {
    return MessageAfter(path, [&] { RunCommand(command); });
}

void Scenario::Open(const PolyModel& model, const Path& name) {
    FileCommand(Command::OPEN_QZP, folder.Put(name, *WriteQzp(model)));
}

void Scenario::EnterEditor(const char* editor, const char* subMode) {
    Click(editor, "編集モード");
    ChooseSubMode(subMode);
}

void Scenario::ChooseSubMode(const char* subMode) {
    // The caption of the selector depends on the current main mode, so the editor must have been
    // entered before.
    Click(subMode, Mode().main == MODE_2D_MODEL ? "２Ｄモデル" : "３Ｄモデル");
    Rest();
}

Path Scenario::PutImage(const Path& name, Rgba color, Size size) const {
    const Image image(size, color);
    return folder.Put(name, HasExtension(name, "BMP") ? media::EncodeBmp(image) : media::EncodePng(image));
}

}  // namespace qz
