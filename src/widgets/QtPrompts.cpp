/*
 * Runs each prompt as a modal dialog over the active window and translates its outcome into the
 * answer that the Prompts interface returns. exec() blocks until the dialog is closed, so the
 * caller gets the answer as a plain return value. openFile() and saveFile() share runFileDialog()
 * and differ only in its save flag.
 */
#include "widgets/QtPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "widgets/OneLineInput.h"

static QMessageBox::Icon qtIcon(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::Information:
            return QMessageBox::Information;
        case PromptIcon::Exclamation:
            return QMessageBox::Warning;
        case PromptIcon::Question:
            return QMessageBox::Question;
        case PromptIcon::Critical:
            return QMessageBox::Critical;
        case PromptIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

PromptAnswer QtPrompts::message(const QString& title, const QString& text, PromptIcon icon,
                                PromptButtons buttons, PromptAnswer defaultAnswer) {
    QMessageBox box(qtIcon(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    if (buttons == PromptButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any default other than No preselects Yes.
        box.setDefaultButton(defaultAnswer == PromptAnswer::No ? QMessageBox::No
                                                               : QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    // With a single button, closing the box by other means counts as Ok too.
    if (buttons == PromptButtons::Ok) return PromptAnswer::Ok;
    // Whatever is not Yes, such as Escape, reads as No.
    return result == QMessageBox::Yes ? PromptAnswer::Yes : PromptAnswer::No;
}

std::optional<QString> QtPrompts::input(const QString& title, const QString& prompt,
                                        const QString& preset) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    // The preset goes in before keepOneLine(), which also cuts a text the box already holds: a
    // preset of two lines comes up as its first.
    dialog.setTextValue(preset);
    // The answer is stored as typed: a line break pasted into it would become a line of its own
    // in the configuration.
    keepOneLine(dialog.findChild<QLineEdit*>());
    // Cancelling gives nullopt, while accepting an empty box gives an empty string, so callers can
    // tell the two apart.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

static std::optional<QString> runFileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(qtFileFilter(request.filter));
    dialog.setDirectory(request.initialFolder);
    // AnyFile also accepts a name that does not exist, even when opening, so a returned path is no
    // proof of a file.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // An existing file is accepted without a question; a caller that wants one has to ask it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QString> QtPrompts::openFile(const FileDialogRequest& request) {
    return runFileDialog(request, false);
}

std::optional<QString> QtPrompts::saveFile(const FileDialogRequest& request) {
    return runFileDialog(request, true);
}
