#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "app/program.h"
#include "resources/commands.h"
#include "shell/context.h"
#include "support/temp_folder.h"
#include "support/ui/driver.h"

namespace qz {

using namespace ui::driver;
using ui::Key;
using ui::MouseButton;

inline constexpr Rgba kBackground{128, 128, 128};

// Starts the real program in a folder of its own, with the installation's data and a clock that only the test
// moves. The functions of the driver work its windows; nothing is drawn or refreshed until time passes.
class Scenario : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Quits by the close box, if the program still runs, and starts it anew in the same folder.
    void Restart();

    // Turns of the message loop, a sixtieth of a second apart.
    void Pass(int count = 1);
    // Lets time pass until every view is drawn and every dialog is refreshed.
    void Rest();
    // What the screen shows of a view then, with the windows that cover it.
    Image Look(const Where& where = {});
    // The colour that the main view then shows where this point of the world lies.
    Rgba LookAt(Vec3 point);

    void Drag(MouseButton button, Point from, Point to, const Where& where = {});

    // By the captions of the selectors' buttons: EnterEditor("３Ｄモデル", "モデリング").
    void EnterEditor(const char* editor, const char* subMode);
    void ChooseSubMode(const char* subMode);

    // Chooses an item of the File menu, and this path in the dialog that it opens.
    void FileMenu(const std::string& item, const Path& path);
    // The same for a command that the current mode has no menu item for.
    void FileCommand(Command command, const Path& path);
    // These expect one message box after the dialog, and return its text.
    std::string FileMenuMessage(const std::string& item, const Path& path);
    std::string FileCommandMessage(Command command, const Path& path);

    // Saves the model in the test's folder, and opens it as the File menus do.
    void Open(const PolyModel& model, const Path& name = "model.QZP");
    // Writes a PNG or a BMP file of one colour into the test's folder.
    Path PutImage(const Path& name, Rgba color, Size size = {8, 8}) const;

    TempFolder folder;
    ui::ManualClock clock;
    std::optional<Program> program;
    std::optional<Boxes> boxes;

private:
    std::string MessageAfter(const Path& path, const std::function<void()>& ask);
};

}  // namespace qz
