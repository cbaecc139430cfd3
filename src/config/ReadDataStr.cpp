#include "config/ReadDataStr.h"

#include "config/Catalogue.h"
#include "config/ConfigModel.h"
#include "core/NumberText.h"
#include "platform/LauncherError.h"

void readDataStr(const QString& dataline, ConfigModel& model, const AppContext& context) {
    if (dataline.isEmpty()) return;
    const qsizetype blank = dataline.indexOf(u' ');
    const QString key = blank < 0 ? dataline : dataline.left(blank);
    const Setting* s = Catalogue::setting(key);
    if (!s) return;
    const QString rest = blank < 0 ? QString() : dataline.mid(blank + 1);
    // Numbers carry a sign position after the separating blank; paths are taken as they are.
    const QString value = !s->isPath() && rest.startsWith(u' ') ? rest.mid(1) : rest;

    switch (s->reading) {
        case Reading::Check:
            model.setChecked(s->holder, value == u"1");
            break;
        case Reading::Text:
            model.setText(s->holder, value);
            break;
        case Reading::Variable:
            model.*s->variable = value;
            break;
        case Reading::Count:
        case Reading::Limit:
            // The box is checked before it gets its number, so that its rule has run.
            if (NumberText::numericValue(value) > 0) {
                model.setChecked(s->holder, true);
                model.setText(s->source, value);
            } else if (s->reading == Reading::Count) {
                model.setChecked(s->holder, false);
            }
            break;
        case Reading::ChosenFile:
            model.setChecked(s->holder, !value.isEmpty());
            model.*s->variable = !value.isEmpty() ? value : s->defaultPath(context);
            break;
        case Reading::Option:
            model.setChecked(s->holder, true);
            break;
        case Reading::Name:
            // A quoted name loses its first and last character, whatever the last one is. A
            // quote alone has no two characters to lose: the line cannot be applied.
            if (value == u"\"") throw LauncherError(ErrorNumber::InvalidArgument);
            model.setText(s->holder, value.startsWith(u'"') ? value.mid(1).chopped(1) : value);
            break;
        case Reading::MapCycle:
            if (!value.isEmpty()) model.*s->variable = value;
            break;
    }
}
