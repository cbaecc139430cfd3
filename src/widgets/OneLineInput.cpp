#include "widgets/OneLineInput.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

// A box with this validator never holds a line break, so the first one in a new text lies in
// the piece just inserted, which ends at the cursor. A text set whole (also what the
// accessibility interface's insert does) leaves the cursor at its end: it is cut at its first
// break, as the box cannot tell an insertion from a replacement there.
class OneLineValidator : public QValidator {
public:
    OneLineValidator(QObject* parent, const QString& refused)
        : QValidator(parent), m_refused(refused) {}

    State validate(QString& input, int& pos) const override {
        pos = std::clamp(pos, 0, int(input.size()));
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (input[i] == u'\r' || input[i] == u'\n') {
                if (i < pos) {
                    input.remove(i, pos - i);
                    pos = int(i);
                } else {
                    input.truncate(i);
                }
                break;
            }
        }
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (!m_refused.contains(input[i])) continue;
            input.remove(i, 1);
            if (i < pos) --pos;
        }
        return Acceptable;
    }

private:
    QString m_refused;
};

}  // namespace

void keepOneLine(QLineEdit* box, const QString& refused) {
    box->setValidator(new OneLineValidator(box, refused));
    // A text the box held before it was made one-line is cut the same way.
    QString text = box->text();
    int pos = int(text.size());
    box->validator()->validate(text, pos);
    if (text != box->text()) box->setText(text);
}
