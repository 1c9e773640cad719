/*
 * Builds a program folder's small data files in memory and writes them: a date record, a line of
 * preferences and one text list per side and category. write_data_files is the entry point; it
 * takes fixed bytes from the two default functions and, for each side and category, passes the
 * names from force_elements through force_file, which turns them into file bytes. The codes from
 * force_categories serve both as lookup keys and as file names. A failed write does not stop the
 * later ones: the results gather in a WriteLog, which decides the return value.
 */
#include "data_files.h"

#include "output_folder.h"

#include <initializer_list>

namespace vimra::mkfolder {

QByteArray default_datetime_record() {
    const QByteArray text("Jan 01 2000 00:00");
    // Starting from 30 zeros supplies the padding: 4 header bytes and 17 text bytes fill offsets 0
    // to 20, and offsets 21 to 29 keep their zeros.
    QByteArray record(30, '\0');
    record[0] = 8;  // text
    record[1] = 0;
    record[2] = static_cast<char>(text.size());
    record[3] = 0;
    // Takes out as many bytes as it puts in, so the record stays 30 bytes long.
    record.replace(4, text.size(), text);
    return record;
}

QByteArray default_preferences() { return QByteArrayLiteral("#TRUE#,#TRUE#,#FALSE#,\"jpg\"\r\n"); }

// A code added here needs a branch in force_elements too; without one the lookup returns an empty
// list and the file gets no names.
QStringList force_categories() {
    return {QStringLiteral("inf"), QStringLiteral("sup"), QStringLiteral("veh"), QStringLiteral("arm"),
            QStringLiteral("art")};
}

namespace {

// The lists are plain ASCII; they reach the files through the code page like every other text.
QStringList ascii_list(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) list << QString::fromLatin1(item);
    return list;
}

}  // namespace

QStringList force_elements(const QString& side, const QString& category) {
    // Any side other than "bluefor" gets the second list of each pair, so a misspelt side yields
    // those names, not an error.
    const bool blue = side == QLatin1String("bluefor");
    if (category == QLatin1String("inf"))
        return blue ? ascii_list({"Rifle squad", "Rifle squad, reinforced", "Rifle platoon HQ",
                                  "Machine gun team", "Light mortar team", "Anti-tank team",
                                  "Anti-tank missile team", "Sniper team", "Recon team", "Engineer squad",
                                  "Assault pioneers", "Command group", "Forward observer team"})
                    : ascii_list({"Motor rifle squad", "Motor rifle squad, reinforced", "Assault squad",
                                  "Rifle platoon HQ", "Heavy machine gun team", "Grenade launcher team",
                                  "Anti-tank team", "Sniper pair", "Scout team", "Sapper squad",
                                  "Command group", "Artillery observer team"});
    if (category == QLatin1String("sup"))
        return blue ? ascii_list({"Supply section", "Ammunition section", "Fuel section", "Maintenance team",
                                  "Recovery team", "Medical section", "Signals detachment",
                                  "Military police section", "Field kitchen", "Water point", "Staff section"})
                    : ascii_list({"Supply platoon", "Ammunition platoon", "Fuel platoon", "Repair workshop",
                                  "Medical post", "Radio relay team", "Traffic control post", "Field kitchen",
                                  "Chemical defence team", "Staff section"});
    if (category == QLatin1String("veh"))
        return blue ? ascii_list({"Light utility vehicle", "Cargo truck, 2 t", "Cargo truck, 5 t",
                                  "Fuel truck", "Ambulance", "Wheeled personnel carrier",
                                  "Tracked personnel carrier", "Command vehicle", "Motorcycle",
                                  "Bridge layer"})
                    : ascii_list({"Field car", "Cargo truck, 3 t", "Heavy cargo truck", "Fuel bowser",
                                  "Ambulance", "Wheeled troop carrier", "Tracked troop carrier",
                                  "Staff vehicle", "Motorcycle combination", "Pontoon truck"});
    if (category == QLatin1String("arm"))
        return blue ? ascii_list({"Main battle tank", "Light tank", "Infantry fighting vehicle",
                                  "Armoured car", "Tank destroyer", "Engineer tank",
                                  "Armoured recovery vehicle", "Armoured command vehicle"})
                    : ascii_list({"Medium tank", "Heavy tank", "Amphibious light tank",
                                  "Infantry fighting vehicle", "Scout car", "Assault gun", "Flame tank",
                                  "Armoured recovery vehicle"});
    if (category == QLatin1String("art"))
        return blue
                   ? ascii_list({"Light howitzer", "Medium howitzer", "Heavy howitzer",
                                 "Self-propelled howitzer", "Multiple rocket launcher", "Medium mortar",
                                 "Heavy mortar", "Anti-tank gun", "Anti-aircraft gun, twin",
                                 "Air defence missile launcher"})
                   : ascii_list({"Field gun", "Medium gun-howitzer", "Heavy gun", "Self-propelled gun",
                                 "Rocket launcher, truck mounted", "Light mortar", "Heavy mortar",
                                 "Anti-tank gun", "Anti-aircraft gun, quad", "Air defence missile launcher"});
    return {};
}

namespace {

// Items in the program's comma-separated form: a name holding a comma goes in quotes.
// One line of the support list carries two items, as a hand-edited list may.
QByteArray force_file(const QString& category, const QStringList& names) {
    QStringList lines;
    // Cargo truck, 2 t gains quotes while Ambulance stays as it is. Quoting comes before the join
    // below, so the comma between two joined items stays outside the quotes.
    for (const QString& n : names)
        lines << (n.contains(QLatin1Char(',')) ? QLatin1Char('"') + n + QLatin1Char('"') : n);
    // The size test makes sure index 9 exists. The bluefor list has 11 entries, so "Field kitchen"
    // and "Water point" share the ninth line and 10 lines remain; the opfor list has 10, so
    // "Chemical defence team" and "Staff section" share the last of 9.
    if (category == QLatin1String("sup") && lines.size() > 9) {
        lines[8] = lines[8] + QLatin1Char(',') + lines[9];
        lines.removeAt(9);
    }
    return crlf_lines(lines);
}

}  // namespace

bool write_data_files(const QString& data_dir, QString* error) {
    WriteLog log;
    QString e;
    log.check(write_file(data_dir + QStringLiteral("/default.dat"), default_datetime_record(), &e), e);
    log.check(write_file(data_dir + QStringLiteral("/vimra.prf"), default_preferences(), &e), e);
    // Two sides and five categories give ten files, such as forces/opfor/veh.txt.
    for (const QString& side : {QStringLiteral("bluefor"), QStringLiteral("opfor")})
        for (const QString& cat : force_categories())
            log.check(write_file(data_dir + QStringLiteral("/forces/") + side + QLatin1Char('/') + cat +
                                     QStringLiteral(".txt"),
                                 force_file(cat, force_elements(side, cat)), &e),
                      e);
    // The caller's string is touched on failure only, and the pointer may be null.
    if (!log.ok() && error) *error = log.error();
    return log.ok();
}

}  // namespace vimra::mkfolder
