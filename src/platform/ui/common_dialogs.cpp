/*
 * Shows the modal boxes and hands web addresses to the desktop. Each box lives on the stack of its
 * function, belongs to the main window and goes through Run, which blocks until the user has
 * answered. The file boxes are set up by Prepare or StartIn and share RunFileDialog, which turns
 * the answer into a path. The one state kept between boxes is the window to activate afterwards.
 */
#include "platform/ui/common_dialogs.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

#include "platform/ui/compression_chooser_private.h"
#include "platform/ui/convert_private.h"
#include "platform/ui/window_private.h"

namespace qz::ui {
namespace {

constexpr std::string_view kAnyExtension = "*";
constexpr QSize kFileDialogSize{720, 460};

// It turns null when its window is destroyed, so Run can still test it after a box during which
// the window went away.
QPointer<QWidget> activeBeforeBox;

// Gives the result of exec: the button pressed for a message box, Accepted or Rejected for the
// other dialogs.
int Run(QDialog& box, std::string_view title) {
    box.setWindowTitle(LiteralTitle(title));
    // When one box follows another, the desktop has not yet made any window active again.
    if (const Window* active = ActiveWindow())
        activeBeforeBox = &active->State();
    const HandlerScope scope;
    const int answer = box.exec();
    // The desktop would hand the focus to the main window at best.
    if (activeBeforeBox && activeBeforeBox->isVisible())
        activeBeforeBox->activateWindow();
    return answer;
}

int RunMessageBox(QMessageBox::Icon icon, std::string_view title, std::string_view text,
                  QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, {}, {}, buttons, MainWindowState());
    // Otherwise the toolkit guesses the format, and a text with angle brackets could be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQt(text));
    return Run(box, title);
}

QMessageBox::Icon IconOf(Severity severity) {
    if (severity == Severity::NOTICE)
        return QMessageBox::Information;
    return severity == Severity::WARNING ? QMessageBox::Warning : QMessageBox::Critical;
}

void StartIn(QFileDialog& dialog, const Path& folder) {
    // With an error code the test does not throw; a folder that cannot be examined counts as
    // missing, and the dialog starts in the current one.
    std::error_code ignored;
    const bool exists = std::filesystem::is_directory(folder, ignored);
    dialog.setDirectory(exists ? QDir(folder).absolutePath() : QDir::currentPath());
}

void Prepare(QFileDialog& dialog, const FileRequest& request) {
    QStringList filters;
    for (const FileFilter& filter : request.filters) {
        // The toolkit reads the pattern from the brackets: "Text" with the extension "txt" becomes
        // "Text (*.txt)".
        const QString pattern = filter.extension == kAnyExtension ? "*" : "*." + ToQt(filter.extension);
        filters += ToQt(filter.description) + " (" + pattern + ")";
    }
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (!filters.empty())
        dialog.setNameFilters(filters);
    // Without a default suffix, SaveDialog leaves the name as it was typed.
    if (request.defaultExtension != kAnyExtension)
        dialog.setDefaultSuffix(ToQt(request.defaultExtension));
    StartIn(dialog, request.folder);
    dialog.selectFile(ToQt(request.defaultName));
}

// The toolkit takes any dot for the start of an extension, and "model.v2" could not be opened again.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    // With the suffix "txt", "model.v2" becomes "model.v2.txt", while "NOTE.TXT" stays. A folder
    // keeps its name, as accepting it opens it. The ending has to be in place before the base
    // class runs, so that its question about overwriting concerns the final name.
    void accept() override {
        const QString ending = "." + defaultSuffix();
        const QString chosen = selectedFiles().value(0);
        // The field is found by the name the toolkit's own dialog gives it. If there is none, the
        // file name is left alone.
        auto* name = findChild<QLineEdit*>("fileNameEdit");
        if (name && !defaultSuffix().isEmpty() && !QFileInfo(chosen).isDir() &&
            !chosen.endsWith(ending, Qt::CaseInsensitive))
            name->setText(name->text() + ending);
        QFileDialog::accept();
    }
};

std::optional<Path> RunFileDialog(QFileDialog& dialog, std::string_view title) {
    dialog.resize(kFileDialogSize);
    dialog.setViewMode(QFileDialog::List);  // The details' dates would come in the desktop's language.
    if (Run(dialog, title) != QDialog::Accepted || dialog.selectedFiles().empty())
        return std::nullopt;
    // The name is encoded as the file system expects it, and the path is built from those bytes.
    return Path(QFile::encodeName(dialog.selectedFiles().first()).toStdString());
}

}  // namespace

void ShowMessageBox(std::string_view title, std::string_view text, Severity severity) {
    RunMessageBox(IconOf(severity), title, text, QMessageBox::Ok);
}

// Closing the box without a choice counts as no.
bool AskYesNo(std::string_view title, std::string_view text) {
    return RunMessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<Path> ChooseFileToOpen(const FileRequest& request) {
    QFileDialog dialog(MainWindowState());
    dialog.setFileMode(QFileDialog::ExistingFile);
    Prepare(dialog, request);
    return RunFileDialog(dialog, request.title);
}

std::optional<Path> ChooseFileToSave(const FileRequest& request) {
    SaveDialog dialog(MainWindowState());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    Prepare(dialog, request);
    return RunFileDialog(dialog, request.title);
}

std::optional<Path> ChooseFolder(std::string_view title, const Path& start) {
    QFileDialog dialog(MainWindowState());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    StartIn(dialog, start);
    return RunFileDialog(dialog, title);
}

std::optional<Rgba> ChooseColor(Rgba initial) {
    // Only red, green and blue go in and come out. The alpha of the initial colour is not carried
    // over to the result.
    QColorDialog dialog(QColor(initial.r, initial.g, initial.b), MainWindowState());
    if (Run(dialog, "色の設定") != QDialog::Accepted)
        return std::nullopt;
    const QColor color = dialog.selectedColor();
    return Rgba{static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
                static_cast<uint8_t>(color.blue())};
}

std::optional<media::Compression> ChooseCompression() {
    CompressionChooser dialog(MainWindowState());
    if (Run(dialog, "ビデオの圧縮") != QDialog::Accepted)
        return std::nullopt;
    // The dialog is closed but not yet destroyed, so its widgets can still be read.
    return dialog.Chosen();
}

bool OpenWebAddress(std::string_view address) {
    const QUrl url(ToQt(address), QUrl::StrictMode);
    // The toolkit puts the scheme in lower case, so "HTTP" passes too. Other schemes, such as
    // "file", never reach the desktop.
    const bool isWeb =
        url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
    return isWeb && QDesktopServices::openUrl(url);
}

}  // namespace qz::ui
