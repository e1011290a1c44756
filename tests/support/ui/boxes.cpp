/*
 * Answers the program's dialogs without a user. An event filter on the application notices each
 * dialog as it is shown, and a timer then runs inside the dialog's own event loop, where the
 * dialog is recorded and answered from a queue. Tests fill that queue before they trigger the
 * dialog and read the records afterwards. A box that no answer fits fails the test and is
 * rejected, so that the program does not hang in it.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <deque>

#include <gtest/gtest.h>

#include "platform/ui/compression_chooser_private.h"
#include "support/ui/lookup.h"

namespace qz::ui::driver {
namespace {

// Says whether it fitted the box.
using Answer = std::function<bool(QDialog&)>;

// The answer clicks nothing and returns false when the dialog is no message box or lacks this
// button.
Answer ButtonAnswer(QMessageBox::StandardButton name) {
    return [name](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        QAbstractButton* button = box ? box->button(name) : nullptr;
        if (button)
            button->click();
        return button != nullptr;
    };
}

// The object names here and below are those of Qt's own file dialog. A native one has no such
// children, and the pointer would be null.
QLineEdit& NameEditOf(const QFileDialog& dialog) {
    return *dialog.findChild<QLineEdit*>("fileNameEdit");
}

void RecordFileDialog(const QFileDialog& dialog, BoxRecord& record) {
    record.folder = dialog.directory().absolutePath().toStdString();
    record.defaultName = NameEditOf(dialog).text().toStdString();
    const auto& filters = *dialog.findChild<QComboBox*>("fileTypeCombo");
    for (int row = 0; row < filters.count(); ++row)
        record.filters.push_back(filters.itemText(row).toStdString());

    const auto& model = *dialog.findChild<QFileSystemModel*>();
    // The rows of the listing are the children of the root folder's index, so the folder must have
    // been read by now.
    const QModelIndex folder = model.index(model.rootPath());
    for (int row = 0; row < model.rowCount(folder); ++row)
        record.files.push_back(model.fileName(model.index(row, 0, folder)).toStdString());
    // Makes the list independent of the order in which the model holds its rows.
    std::ranges::sort(record.files);
}

BoxRecord Record(const QDialog& dialog) {
    // The window handle exists only once the native window has been created, which is so for a
    // dialog that has been shown.
    BoxRecord record{.title = dialog.windowHandle()->title().toStdString()};
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
        record.text = box->text().toStdString();
        // A message box counts as a question when it has a Yes button.
        record.question = box->button(QMessageBox::Yes) != nullptr;
    } else if (const auto* files = qobject_cast<const QFileDialog*>(&dialog))
        RecordFileDialog(*files, record);
    return record;
}

}  // namespace

struct Boxes::State : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Spontaneous show events come from the window system, as when a window is restored.
        // Skipping them keeps a box from being attended twice.
        auto* dialog = event->type() == QEvent::Show && !event->spontaneous()
                           ? qobject_cast<QDialog*>(watched)
                           : nullptr;
        if (dialog)
            Attend(*dialog);
        // The event is only watched, and goes on to the dialog.
        return false;
    }

    // From inside the box's own event loop, and for a file dialog once the folder has been read.
    void Attend(QDialog& dialog) {
        // Shared, because both the connection and the timer's function use it after this method
        // has returned. A dialog without a file listing is ready from the start.
        const auto ready = std::make_shared<bool>(true);
        if (const auto* model = dialog.findChild<QFileSystemModel*>()) {
            *ready = false;
            connect(model, &QFileSystemModel::directoryLoaded, this,
                    [ready, model](const QString& path) { *ready = *ready || path == model->rootPath(); });
        }
        // The show event arrives before the dialog's event loop runs, so the work is put off to
        // that loop. With the dialog as context, the timer is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(0, &dialog, [this, &dialog, ready] {
            EXPECT_TRUE(WaitUntil([&] { return *ready; }));
            Settle();
            records.push_back(Record(dialog));
            // The record is passed by value. An answer may open a further box, whose own record
            // can make the vector move its elements.
            AnswerUntilClosed(dialog, records.back());
        });
    }

    // A file dialog stays open when a name is refused.
    void AnswerUntilClosed(QDialog& dialog, BoxRecord record) {
        while (dialog.isVisible()) {
            Answer answer;
            // Improvising is a last resort for an empty queue. The function is expected to queue
            // an answer itself, through the Boxes methods.
            if (answers.empty() && improvise)
                improvise(record);
            if (!answers.empty()) {
                // Taken off the queue before it is called, since a box that opens during the call,
                // such as a question about overwriting, takes the next answer.
                answer = std::move(answers.front());
                answers.pop_front();
            }
            if (!answer || !answer(dialog)) {
                ADD_FAILURE() << "no answer fits the box \"" << record.title << "\" " << record.text;
                // Closes the box, which also ends the loop.
                dialog.reject();
            }
        }
    }

    // Used up from the front, one for each attempt at a box.
    std::deque<Answer> answers;
    // In the order in which the boxes were attended, so an outer box stands before one that it
    // opens.
    std::vector<BoxRecord> records;
    std::function<void(const BoxRecord&)> improvise;
};

Boxes::Boxes() : state_(std::make_unique<State>()) {
    // Needs the application object to exist already. Qt removes the filter by itself when the
    // state is destroyed.
    qApp->installEventFilter(state_.get());
}

Boxes::~Boxes() {
    EXPECT_EQ(state_->answers.size(), 0u) << "boxes were expected that never opened";
}

void Boxes::AnswerOk() {
    state_->answers.push_back(ButtonAnswer(QMessageBox::Ok));
}

void Boxes::AnswerYes() {
    state_->answers.push_back(ButtonAnswer(QMessageBox::Yes));
}

void Boxes::AnswerNo() {
    state_->answers.push_back(ButtonAnswer(QMessageBox::No));
}

void Boxes::AnswerPath(const Path& path) {
    state_->answers.emplace_back([path](QDialog& dialog) {
        const auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (files) {
            // Only an edit that has the focus overrides the selection in the listing.
            MakeActive(dialog);
            NameEditOf(*files).setFocus();
            NameEditOf(*files).setText(ToQt(path.string()));
            // The dialog may refuse the name and stay open. The answer still counts as fitting,
            // and AnswerUntilClosed goes on to the next one.
            dialog.accept();
        }
        return files != nullptr;
    });
}

void Boxes::AnswerColor(Rgba color) {
    state_->answers.emplace_back([color](QDialog& dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(&dialog);
        if (chooser) {
            // Only red, green and blue are passed on; the alpha of the colour has no part in it.
            chooser->setCurrentColor({color.r, color.g, color.b});
            chooser->accept();
        }
        return chooser != nullptr;
    });
}

void Boxes::AnswerCompression(const media::Compression& compression) {
    state_->answers.emplace_back([compression](QDialog& dialog) {
        if (!dynamic_cast<CompressionChooser*>(&dialog))
            return false;
        // The compressor's enum value serves as the row, so the list must be in the order of the
        // enum. It is chosen before the number fields are looked at, since they are skipped when
        // disabled.
        dialog.findChild<QComboBox*>()->setCurrentIndex(static_cast<int>(compression.compressor));
        // Told apart by their order in the dialog alone: the quality comes first, then the key
        // frame interval.
        const QList<QSpinBox*> numbers = dialog.findChildren<QSpinBox*>();
        if (numbers[0]->isEnabled())
            numbers[0]->setValue(compression.quality);
        if (numbers[1]->isEnabled())
            numbers[1]->setValue(compression.keyFrameInterval);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return true;
    });
}

void Boxes::Cancel() {
    state_->answers.emplace_back([](QDialog& dialog) {
        SendKeyStroke(dialog, Qt::Key_Escape);
        // A message box without a button for Escape ignores the key and stays open, and that is
        // reported as an answer that does not fit.
        return !dialog.isVisible();
    });
}

void Boxes::Improvise(std::function<void(const BoxRecord&)> choose) {
    state_->improvise = std::move(choose);
}

std::vector<BoxRecord> Boxes::Take() {
    return std::exchange(state_->records, {});
}

std::vector<std::string> Boxes::TakeMessages() {
    std::vector<std::string> texts;
    // Take empties the whole record, so boxes without a text, such as file dialogs, are dropped
    // here as well.
    for (const BoxRecord& record : Take()) {
        if (!record.text.empty())
            texts.push_back(record.text);
    }
    return texts;
}

}  // namespace qz::ui::driver
