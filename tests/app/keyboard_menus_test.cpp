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

// How a person opens a menu of a window's bar.
struct MenuOpening {
    const char* how;
    const char* window;  // Empty for the main window.
    const char* menu;    // The one that opens.
    std::function<void(const Where&)> open;
};

const MenuOpening kMenuOpenings[] = {
    {"F10, and Down in its menu", "", "ファイル",
     [](const Where& window) {
         PressKey(Key::F10, window);
         PressKeyInMenu(Key::DOWN);
     }},
    {"Alt and Return", "", "ファイル",
     [](const Where& window) {
         PressLoneAlt(window);
         PressKeyInMenu(Key::ENTER);
     }},
    {"Alt, Right and Down", "", "View",
     [](const Where& window) {
         PressLoneAlt(window);
         PressKeyInMenu(Key::RIGHT);
         PressKeyInMenu(Key::DOWN);
     }},
    {"a click", "", "View", [](const Where& window) { OpenMenu({"View"}, window); }},
    {"F10 in a view", "Front", "View", [](const Where& window) { PressKey(Key::F10, window); }},
    {"Alt and Return in a view", "Side", "View",
     [](const Where& window) {
         PressLoneAlt(window);
         PressKeyInMenu(Key::ENTER);
     }},
    {"a click in a view", "Top", "View", [](const Where& window) { OpenMenu({"View"}, window); }},
};

// As on the desktop's own menu bars: Esc in a menu goes back to the bar with the menu's item chosen, a second
// Esc leaves the bar, and only a third is the window's, which asks whether to quit. Neither the Esc that
// shuts the menu nor the one that leaves the bar reaches the program, whose Esc acts on the release.
TEST_F(KeyboardMenus, EscInAMenuGoesBackToTheBarAndOnlyTheThirdReachesTheWindow) {
    EnterEditor("３Ｄモデル", "モデリング");
    for (const MenuOpening& opening : kMenuOpenings) {
        SCOPED_TRACE(opening.how);
        const Where window = *opening.window ? Where(opening.window) : Where();
        opening.open(window);
        ASSERT_EQ(OpenMenuCaptions(), MenuCaptions({opening.menu}, window));

        // Its item stays chosen: Return opens the same menu again.
        PressKeyInMenu(Key::ESCAPE);
        EXPECT_FALSE(IsMenuOpen());
        PressKeyInMenu(Key::ENTER);
        EXPECT_EQ(OpenMenuCaptions(), MenuCaptions({opening.menu}, window));

        PressKeyInMenu(Key::ESCAPE);
        PressKeyInMenu(Key::ESCAPE);
        EXPECT_FALSE(IsMenuOpen());
        Rest();
        EXPECT_TRUE(boxes->Take().empty());
        EXPECT_TRUE(program->IsRunning());

        boxes->AnswerNo();
        PressKeyInMenu(Key::ESCAPE);
        EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kExitQuestion));
    }
}

// Where a bar has the keys, by a lone Alt or by Esc in one of its menus, and where the mouse is then pressed.
struct ClickElsewhere {
    const char* what;
    const char* window;  // Of the bar; empty for the main window.
    bool fromMenu;
    const char* clicked;
};

const ClickElsewhere kClicksElsewhere[] = {
    {"in the view after a lone Alt", "", false, ""},
    {"in the view after Esc in a menu", "", true, ""},
    {"in a view window after Esc in a menu", "", true, "Side"},
    {"in a view window's own view after a lone Alt", "Front", false, "Front"},
    {"in the main window after Esc in a view window's menu", "Front", true, ""},
};

// A click anywhere but on the bar leaves it, as the toolkit's does: Esc is then the window's again.
TEST_F(KeyboardMenus, AClickElsewhereLeavesTheBar) {
    EnterEditor("３Ｄモデル", "モデリング");
    for (const ClickElsewhere& click : kClicksElsewhere) {
        SCOPED_TRACE(click.what);
        const Where bar = *click.window ? Where(click.window) : Where();
        if (click.fromMenu) {
            PressKey(Key::F10, bar);
            PressKeyInMenu(Key::ESCAPE);
        } else {
            PressLoneAlt(bar);
        }
        ClickMouse(MouseButton::LEFT, {60, 60}, *click.clicked ? Where(click.clicked) : Where());
        boxes->AnswerNo();
        PressKey(Key::ESCAPE, bar);
        EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kExitQuestion));
    }
}

// Left and Right wrap round the bar, past the commands that stand in the bar itself, and a bar of one item
// keeps it chosen. Return then opens the chosen menu.
struct BarWalk {
    const char* what;
    const char* window;  // Empty for the main window, whose bar is the preview's.
    std::vector<Key> keys;
    const char* menu;
};

const BarWalk kBarWalks[] = {
    {"left from the first", "", {Key::LEFT}, "その他"},
    {"right from the last", "", {Key::LEFT, Key::RIGHT}, "ファイル"},
    {"right over the bar's commands", "", {Key::RIGHT, Key::RIGHT, Key::RIGHT}, "その他"},
    {"right in a view's bar", "Front", {Key::RIGHT}, "View"},
    {"left in a view's bar", "Side", {Key::LEFT, Key::LEFT}, "View"},
};

TEST_F(KeyboardMenus, TheArrowsWrapRoundTheBar) {
    for (const BarWalk& walk : kBarWalks) {
        SCOPED_TRACE(walk.what);
        // The views show in the editors.
        if (*walk.window && !IsOpen(walk.window))
            EnterEditor("３Ｄモデル", "モデリング");
        const Where window = *walk.window ? Where(walk.window) : Where();
        PressLoneAlt(window);
        for (const Key key : walk.keys)
            PressKeyInMenu(key);
        EXPECT_FALSE(IsMenuOpen());
        PressKeyInMenu(Key::ENTER);
        EXPECT_EQ(OpenMenuCaptions(), MenuCaptions({walk.menu}, window));
        PressKeyInMenu(Key::ESCAPE);
        PressKeyInMenu(Key::ESCAPE);
    }
    Rest();
    EXPECT_TRUE(boxes->Take().empty());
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
