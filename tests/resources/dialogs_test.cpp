/*
 * Runs the layout check over each dialog template once the application has started; a failure
 * names its dialog and the loop goes on.
 */
#include <gmock/gmock.h>

#include "all_dialogs.h"
#include "platform/ui/application.h"
#include "support/ui/driver.h"

namespace qz {
namespace {

TEST(Dialogs, NothingIsClippedOverlappingOrOutsideItsWindow) {
    const ui::Application application;
    ASSERT_EQ(application.Failure(), std::nullopt);
    for (const ui::DialogTemplate* dialog : kAllDialogs)
        EXPECT_THAT(ui::driver::LayoutProblems(*dialog), testing::IsEmpty()) << dialog->name;
}

}  // namespace
}  // namespace qz
