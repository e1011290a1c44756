#include "resources/messages.h"
#include "shell/views.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::Field;

using KeyboardMenus = Scenario;

TEST_F(KeyboardMenus, F10OpensTheFirstMenuAndReturnChoosesItsFirstItem) {
    boxes->Cancel();
    PressKey(Key::F10);
    ASSERT_TRUE(IsMenuOpen());
    PressKeyInMenu(Key::ENTER);
    EXPECT_THAT(boxes->Take(), ElementsAre(Field(&BoxRecord::title, kOpenAnyTitle)));

    // The next item of the bar is a command of its own, which no menu holds.
    PressKey(Key::F10);
    PressKeyInMenu(Key::RIGHT);
    EXPECT_FALSE(IsMenuOpen());
    PressKeyInMenu(Key::ENTER);
    EXPECT_TRUE(IsOpen("レンダリング"));

    // A view's menu, whose first item makes it a Front view.
    EnterEditor("３Ｄモデル", "モデリング");
    PressKey(Key::F10, "Side");
    PressKeyInMenu(Key::ENTER);
    EXPECT_FALSE(IsOpen("Side"));
    EXPECT_EQ(Views().views[3].layout.projection, PROJ_FRONT);
}

TEST_F(KeyboardMenus, ALoneAltGivesTheBarTheKeysAndTheArrowsMoveAlongIt) {
    EnterEditor("３Ｄモデル", "モデリング");
    PressLoneAlt();
    EXPECT_FALSE(IsMenuOpen());
    // From ファイル to View, whose menu opens on Return; its one item adds a view.
    PressKeyInMenu(Key::RIGHT);
    EXPECT_FALSE(IsMenuOpen());
    PressKeyInMenu(Key::ENTER);
    ASSERT_TRUE(IsMenuOpen());
    PressKeyInMenu(Key::ENTER);
    EXPECT_TRUE(Views().views[5].layout.inUse);
    EXPECT_FALSE(IsMenuOpen());

    // Esc leaves the bar, and the next Esc is the program's again.
    PressLoneAlt();
    PressKeyInMenu(Key::ESCAPE);
    Rest();
    EXPECT_TRUE(boxes->Take().empty());
    boxes->AnswerNo();
    PressKey(Key::ESCAPE);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kExitQuestion));
}

// The Esc that closes the menu is no Esc for the program, which would ask whether to quit.
TEST_F(KeyboardMenus, EscClosesTheMenuAndNothingElse) {
    PressKey(Key::F10);
    PressKeyInMenu(Key::DOWN);
    PressKeyInMenu(Key::ESCAPE);
    EXPECT_FALSE(IsMenuOpen());
    Rest();
    EXPECT_TRUE(boxes->Take().empty());
    EXPECT_TRUE(program->IsRunning());

    boxes->AnswerNo();
    PressKey(Key::ESCAPE);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kExitQuestion));
}

// Right in a menu can move on to a command of the bar itself, which stays chosen with no menu open.
TEST_F(KeyboardMenus, TheArrowsInAMenuThatTheMouseOpenedCanChooseACommandOfTheBar) {
    OpenMenu({"ファイル"});
    PressKeyInMenu(Key::RIGHT);
    EXPECT_FALSE(IsMenuOpen());
    PressKeyInMenu(Key::ENTER);
    EXPECT_TRUE(IsOpen("レンダリング"));
}

// What the mouse did with a window's menus, before the keys try them.
struct MouseUse {
    const char* what;
    const char* window;  // Empty for the main window.
    std::vector<std::string> path;
    bool endsAtMenu = false;  // Which is then shut with Esc.
};

const MouseUse kMouseUses[] = {
    {"an added view", "", {"View", "追加"}},
    {"a new model", "", {"ファイル", "新規作成"}},
    {"a menu shut with Esc", "", {"ファイル"}, true},
    {"a view window's item", "Side", {"View", "フィット(F)"}},
    {"a view window's menu shut with Esc", "Side", {"View"}, true},
};

// The pointer stays on no item: it moves on into the view, as it does once a person has chosen.
TEST_F(KeyboardMenus, TheKeysTakeTheBarAsBeforeOnceTheMouseHasUsedTheMenus) {
    EnterEditor("３Ｄモデル", "モデリング");
    for (const MouseUse& use : kMouseUses) {
        SCOPED_TRACE(use.what);
        const Where window = *use.window ? Where(use.window) : Where();
        if (use.endsAtMenu) {
            OpenMenu(use.path, window);
            PressKeyInMenu(Key::ESCAPE);
        } else {
            ChooseMenu(use.path, window);
        }
        ASSERT_FALSE(IsMenuOpen());
        Rest();
        MoveMouse({20, 20}, window);

        // Alt, then Right in the main window, where View comes second; Return opens it.
        PressLoneAlt(window);
        EXPECT_FALSE(IsMenuOpen());
        if (!*use.window)
            PressKeyInMenu(Key::RIGHT);
        EXPECT_FALSE(IsMenuOpen());
        PressKeyInMenu(Key::ENTER);
        EXPECT_EQ(OpenMenuCaptions(), MenuCaptions({"View"}, window));
        PressKeyInMenu(Key::ESCAPE);
        EXPECT_FALSE(IsMenuOpen());

        // Esc leaves the bar without a question, and the next Esc is the program's.
        PressLoneAlt(window);
        PressKeyInMenu(Key::ESCAPE);
        Rest();
        EXPECT_TRUE(boxes->Take().empty());
        boxes->AnswerNo();
        PressKey(Key::ESCAPE, window);
        EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kExitQuestion));
    }
}

}  // namespace
}  // namespace qz
