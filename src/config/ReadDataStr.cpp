#include "config/ReadDataStr.h"

#include "config/Catalogue.h"
#include "config/ConfigModel.h"
#include "core/AppContext.h"
#include "core/NumberText.h"
#include "platform/Paths.h"

namespace {

bool isPathKey(const QString& key) {
    return key == u"botcfgfile" || key == u"chatfile" || key == Catalogue::MapCycKey;
}

// The keys whose check box takes "1" as checked and anything else as unchecked.
bool isFlagKey(const QString& key) {
    static const QStringList keys = {
        "botusefov",       "waypoints",       "bothearing",       "botpain",       "speedup",
        "bot_ai",          "bot_crowbar",     "botchat",          "bot_tripmines", "bot_viewdelay",
        "bot_gauss",       "bot_angleupdate", "nostartexec",      "mp_falldamage", "mp_weaponstay",
        "mp_forcerespawn", "mp_footsteps",    "mp_autocrosshair", "mp_flashlight"};
    return keys.contains(key);
}

bool isTextKey(const QString& key) {
    static const QStringList keys = {
        "botaccuracy",    "botspeed",    "botfov",        "botmsec",        "bot_thinkspeed",
        "bweap_crowbar",  "bweap_glock", "bweap_python",  "bweap_mp5",      "bweap_shotgun",
        "bweap_crossbow", "bweap_rpg",   "bweap_gauss",   "bweap_egon",     "bweap_hornet",
        "bweap_grenade",  "bweap_snark", "bweap_satchel", "bweap_tripmine", "maxplayers"};
    return keys.contains(key);
}

void applyLimit(ConfigModel& model, const QString& value, const QString& check,
                const QString& box) {
    if (NumberText::numericValue(value) <= 0) return;
    model.setChecked(check, true);
    model.setText(box, value);
}

}  // namespace

void readDataStr(const QString& dataline, ConfigModel& model, const AppContext& context) {
    if (dataline.isEmpty()) return;
    const qsizetype blank = dataline.indexOf(u' ');
    const QString key = blank < 0 ? dataline : dataline.left(blank);
    const QString rest = blank < 0 ? QString() : dataline.mid(blank + 1);
    // Numbers carry a sign position after the separating blank; paths are taken as they are.
    const QString value = !isPathKey(key) && rest.startsWith(u' ') ? rest.mid(1) : rest;

    if (key == u"bot_num") {
        if (NumberText::numericValue(value) > 0) {
            model.setChecked(QStringLiteral("chkConstant"), true);
            model.setText(QStringLiteral("txtNumBots"), value);
        } else {
            model.setChecked(QStringLiteral("chkConstant"), false);
        }
    } else if (isFlagKey(key)) {
        if (const QString box = model.controlWithTag(key); !box.isEmpty())
            model.setChecked(box, value == u"1");
    } else if (isTextKey(key)) {
        if (const QString box = model.controlWithTag(key); !box.isEmpty())
            model.setText(box, value);
    } else if (key == Catalogue::MsecMinKey) {
        model.msecMin = value;
    } else if (key == Catalogue::MsecMaxKey) {
        model.msecMax = value;
    } else if (key == Catalogue::ChatFreqKilledKey) {
        model.chatFreqKilled = value;
    } else if (key == Catalogue::ChatFreqDiedKey) {
        model.chatFreqDied = value;
    } else if (key == u"botcfgfile") {
        model.setChecked(QStringLiteral("chkUseBotCFG"), !value.isEmpty());
        model.botCfgFile = !value.isEmpty()
                               ? value
                               : Paths::joinPath(context.programPath(QStringLiteral("BotConfigs")),
                                                 QStringLiteral("bots.cfg"));
    } else if (key == u"chatfile") {
        model.setChecked(QStringLiteral("chkExternalChat"), !value.isEmpty());
        model.chatFile =
            !value.isEmpty()
                ? value
                : Paths::joinPath(context.programPath(QStringLiteral("BotChatConfigs")),
                                  QStringLiteral("botchat.cfg"));
    } else if (key == u"deathmatch") {
        model.setChecked(QStringLiteral("optDeath"), true);
    } else if (key == u"mp_fraglimit") {
        applyLimit(model, value, QStringLiteral("chkFragLimit"), QStringLiteral("txtFragLimit"));
    } else if (key == u"mp_timelimit") {
        applyLimit(model, value, QStringLiteral("chkTimeLimit"), QStringLiteral("txtTimeLimit"));
    } else if (key == u"name") {
        // A quoted name loses its quotes. A lone opening quote encloses nothing: an empty name
        // rather than a load that stops half-way.
        QString name = value;
        if (name.startsWith(u'"')) name = name.mid(1).chopped(name.size() > 1 ? 1 : 0);
        model.setText(QStringLiteral("txtPlayName"), name);
    } else if (key == Catalogue::ModelKey) {
        model.playerModel = value;
    } else if (key == Catalogue::TopColorKey) {
        model.topColor = value;
    } else if (key == Catalogue::BottomColorKey) {
        model.bottomColor = value;
    } else if (key == Catalogue::MapCycKey) {
        if (!value.isEmpty()) model.mapCycFile = value;
    }
}
