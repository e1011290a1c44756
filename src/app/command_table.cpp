/*
 * Turns a menu command into a function call. RunCommand searches a constant table for the id and
 * runs the first match; an id without a row goes to the current mode's command hook, so a mode
 * gets just what the table doesn't claim. RunCommand is installed as a hook at start-up, and the
 * Escape shortcut calls it directly.
 */
#include "app/command_table.h"

#include "base/random.h"
#include "platform/ui/common_dialogs.h"
#include "resources/commands.h"
#include "resources/messages.h"
#include "shell/file_commands.h"
#include "shell/message_boxes.h"
#include "shell/modes.h"
#include "shell/option_dialog.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum Command;

void ConfirmExit() {
    // A yes isn't final: the quit hook still asks the current mode whether it may be left.
    if (AskQuestion(kExitQuestion))
        Hooks().quit();
}

void OpenDownloadPage() {
    constexpr char kAddress[] = QUAZIBO_DOWNLOAD_PAGE;
    if (std::string_view(kAddress).empty())
        ShowMessage(kNoDownloadPage);
    else if (!ui::OpenWebAddress(kAddress))
        ShowMessage(Format(kCannotOpen, kAddress));
}

void AddViewAnywhere() {
    AddViewWindow({RandomBelow(640), RandomBelow(480), RandomBelow(250) + 200, RandomBelow(150) + 200});
}

// A row added here keeps its command from reaching a mode through RunCommand. Of two rows with the
// same id, the second would never run.
constexpr struct {
    Command command;
    void (*run)();
} kCommands[] = {
    {EXIT, ConfirmExit},
    {OPEN_DOWNLOAD_PAGE, OpenDownloadPage},
    {OPEN_OPTIONS, OpenOptionDialog},
    {ADD_VIEW, AddViewAnywhere},

    {NEW_POLY_MODEL, StartNewPolyModel},
    {OPEN_ANY_MODEL, PromptOpenAnyAsQzp},
    {OPEN_QZP, PromptOpenQzpFile},
    {SAVE_QZP, PromptSaveQzpFile},
    {OPEN_QZM, PromptOpenQzmFile},
    {SAVE_QZM, PromptSaveQzmFile},
    {IMPORT_DXF, PromptImportDxfFile},
    {IMPORT_LWO, PromptImportLwoFile},
    {IMPORT_MQO, PromptImportMqoFile},
    {IMPORT_MX, PromptImportMxFile},
    {IMPORT_ROK, PromptImportRokFile},
    {IMPORT_X, PromptImportXFile},
    {EXPORT_LWO, PromptExportLwoFile},
    {EXPORT_MX, PromptExportMxFile},
    {EXPORT_X, PromptExportXFile},

    {OPEN_QZO, PromptOpenQzoFile},
    {SAVE_QZO, PromptSaveQzoFile},
    {NEW_BONE_MODEL_2D, StartNewBoneModel2D},
    {OPEN_QZB, PromptOpenQzbFile},
    {SAVE_QZB, PromptSaveQzbFile},
    {NEW_OBJECT_2D, StartNewObject2D},
    {OPEN_QZA, PromptOpenQzaFile},
    {SAVE_QZA, PromptSaveQzaFile},
    {OPEN_QZC, PromptOpenQzcFile},
    {SAVE_QZC, PromptSaveQzcFile},
    {LOAD_COLLISION_MESH, PromptLoadCollisionMesh},
    {LOAD_BACKGROUND_MODEL, PromptLoadBackgroundModel},
    {OPEN_QZV, PromptOpenQzvFile},
    {SAVE_QZV, PromptSaveQzvFile},
};

}  // namespace

void RunCommand(ui::Id command) {
    for (const auto& entry : kCommands) {
        if (command == entry.command)
            return entry.run();
    }
    // The mode is looked up at each call, so the command goes to whichever mode is current now.
    CurrentMode().command(command);
}

}  // namespace qz
