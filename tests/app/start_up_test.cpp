#include "platform/ui/application.h"
#include "shell/views.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using namespace std::chrono_literals;
using StartUp = Scenario;

// The main window opens maximised, and the views and dialogs are laid out for that size, however long the
// desktop takes to show and maximise it.
TEST_F(StartUp, WaitsForADesktopThatIsSlowToShowAndMaximiseTheMainWindow) {
    boxes->AnswerYes();
    Close();
    boxes.reset();
    program.reset();
    StallWindowManager(3s);
    ASSERT_TRUE(program.emplace(folder.Root()).Started());
    boxes.emplace();
    const Rect workArea = ui::WorkArea();
    // As the program has it before any later turn could put it right.
    EXPECT_TRUE(MainWindow().IsMaximized());
    const Size mainView = Views().views[kMainView].clientSize;
    EXPECT_GT(mainView.width, workArea.width * 9 / 10);
    EXPECT_GT(mainView.height, workArea.height * 3 / 4);
    Rest();
    EXPECT_TRUE(MainWindow().IsMaximized());
    EXPECT_EQ(Views().views[kMainView].clientSize, mainView);
}

}  // namespace
}  // namespace qz
