/*
 * Holds the fixed table that decides which unit pictures exist and what is drawn in each. A row
 * pairs a name with a bit set of marks and, for some types, letters; the picture code turns these
 * into an image, and write_unit_pictures walks the table once per side. The same row serves both
 * sides, since the side is passed separately when drawing. Row order carries through to the list
 * files, so moving a row moves its line there, while renaming one changes both its line and its
 * file names.
 */
#include "unit_types.h"

namespace vimra::mkfolder {

// Hands out one shared table, built on the first call and reused afterwards; C++ makes that first
// construction safe when several threads arrive together. Names become file names unchanged,
// spaces included: "Light infantry" gives "Light infantry.gif" in the side's folder and again
// under zoom/. A name therefore has to be valid in a path, without a slash, and unique, because
// two equal names would share one file. The name "error" is also taken, by the picture written
// after the types.
const std::vector<UnitType> &unit_types()
{
    using namespace mark;
    // Marks combine with bitwise or, so a row can hold several at once: "Wheeled SP artillery" is
    // dot, oval and wheels, 8 + 4 + 16384 = 16396. The meaning of oval depends on its company:
    // alone it is armour, while beside infantry, dot or antitank it says how the unit moves. Rows
    // with marks 0 rely on their letters alone, as "Snipers" does with SN, and "Motorised HQ" uses
    // both. A new row needs a combination of marks and letters not yet used, or two types would
    // look the same.
    static const std::vector<UnitType> types = {
        {QStringLiteral("Infantry"), infantry, {}},
        {QStringLiteral("Light infantry"), infantry | light, {}},
        {QStringLiteral("Motorised infantry"), infantry | wheels, {}},
        {QStringLiteral("Mechanised infantry"), infantry | oval, {}},
        {QStringLiteral("Wheeled infantry"), infantry | oval | wheels, {}},
        {QStringLiteral("Airborne infantry"), infantry | wings, {}},
        {QStringLiteral("Air assault infantry"), infantry | lift, {}},
        {QStringLiteral("Mountain infantry"), infantry | mountain, {}},
        {QStringLiteral("Amphibious infantry"), infantry | wave, {}},
        {QStringLiteral("Ski infantry"), infantry | ski, {}},
        {QStringLiteral("Bicycle infantry"), infantry | bicycle, {}},
        {QStringLiteral("Heavy weapons"), infantry | heavy, {}},
        {QStringLiteral("Machine guns"), 0, QStringLiteral("MG")},
        {QStringLiteral("Snipers"), 0, QStringLiteral("SN")},
        {QStringLiteral("Special forces"), 0, QStringLiteral("SF")},

        {QStringLiteral("Recon"), recon, {}},
        {QStringLiteral("Light recon"), recon | light, {}},
        {QStringLiteral("Motorised recon"), recon | wheels, {}},
        {QStringLiteral("Armoured recon"), recon | oval, {}},
        {QStringLiteral("Wheeled recon"), recon | oval | wheels, {}},
        {QStringLiteral("Airborne recon"), recon | wings, {}},
        {QStringLiteral("Mountain recon"), recon | mountain, {}},
        {QStringLiteral("Amphibious recon"), recon | wave, {}},
        {QStringLiteral("Cavalry"), recon | second, {}},
        {QStringLiteral("Air cavalry"), recon | second | lift, {}},

        {QStringLiteral("Armour"), oval, {}},
        {QStringLiteral("Light armour"), oval | light, {}},
        {QStringLiteral("Heavy armour"), oval | heavy, {}},
        {QStringLiteral("Wheeled armour"), oval | wheels, {}},
        {QStringLiteral("Amphibious armour"), oval | wave, {}},
        {QStringLiteral("Airborne armour"), oval | wings, {}},

        {QStringLiteral("Artillery"), dot, {}},
        {QStringLiteral("Light artillery"), dot | light, {}},
        {QStringLiteral("Heavy artillery"), dot | heavy, {}},
        {QStringLiteral("Motorised artillery"), dot | wheels, {}},
        {QStringLiteral("SP artillery"), dot | oval, {}},
        {QStringLiteral("Wheeled SP artillery"), dot | oval | wheels, {}},
        {QStringLiteral("Airborne artillery"), dot | wings, {}},
        {QStringLiteral("Mountain artillery"), dot | mountain, {}},
        {QStringLiteral("Rocket artillery"), dot | missile, {}},
        {QStringLiteral("SP rocket artillery"), dot | missile | oval, {}},
        {QStringLiteral("Mortars"), mortar, {}},
        {QStringLiteral("Heavy mortars"), mortar | heavy, {}},
        {QStringLiteral("Motorised mortars"), mortar | wheels, {}},
        {QStringLiteral("SP mortars"), mortar | oval, {}},

        {QStringLiteral("Anti-tank"), antitank, {}},
        {QStringLiteral("Light anti-tank"), antitank | light, {}},
        {QStringLiteral("Motorised anti-tank"), antitank | wheels, {}},
        {QStringLiteral("SP anti-tank"), antitank | oval, {}},
        {QStringLiteral("Wheeled anti-tank"), antitank | oval | wheels, {}},
        {QStringLiteral("Airborne anti-tank"), antitank | wings, {}},
        {QStringLiteral("Mountain anti-tank"), antitank | mountain, {}},
        {QStringLiteral("Anti-tank missiles"), antitank | missile, {}},
        {QStringLiteral("SP anti-tank missiles"), antitank | missile | oval, {}},

        {QStringLiteral("Air defence"), air_def, {}},
        {QStringLiteral("Light air defence"), air_def | light, {}},
        {QStringLiteral("Motorised air defence"), air_def | wheels, {}},
        {QStringLiteral("SP air defence"), air_def | oval, {}},
        {QStringLiteral("Air defence missiles"), air_def | missile, {}},
        {QStringLiteral("SP AD missiles"), air_def | missile | oval, {}},
        {QStringLiteral("Airborne air defence"), air_def | wings, {}},

        {QStringLiteral("Engineers"), engineer, {}},
        {QStringLiteral("Light engineers"), engineer | light, {}},
        {QStringLiteral("Motorised engineers"), engineer | wheels, {}},
        {QStringLiteral("Armoured engineers"), engineer | oval, {}},
        {QStringLiteral("Airborne engineers"), engineer | wings, {}},
        {QStringLiteral("Mountain engineers"), engineer | mountain, {}},
        {QStringLiteral("Bridging engineers"), engineer | wave, {}},
        {QStringLiteral("Construction engineers"), engineer | heavy, {}},

        {QStringLiteral("Signals"), radio, {}},
        {QStringLiteral("Motorised signals"), radio | wheels, {}},
        {QStringLiteral("Armoured signals"), radio | oval, {}},
        {QStringLiteral("Airborne signals"), radio | wings, {}},
        {QStringLiteral("Radio relay"), radio | heavy, {}},
        {QStringLiteral("Electronic warfare"), 0, QStringLiteral("EW")},

        {QStringLiteral("Headquarters"), 0, QStringLiteral("HQ")},
        {QStringLiteral("Motorised HQ"), wheels, QStringLiteral("HQ")},
        {QStringLiteral("Airborne HQ"), wings, QStringLiteral("HQ")},

        {QStringLiteral("Supply"), supply, {}},
        {QStringLiteral("Transport"), supply | wheels, {}},
        {QStringLiteral("Ammunition supply"), supply | dot, {}},
        {QStringLiteral("Fuel supply"), supply | fuel, {}},
        {QStringLiteral("Maintenance"), repair, {}},
        {QStringLiteral("Armoured recovery"), repair | oval, {}},
        {QStringLiteral("Medical"), medical, {}},
        {QStringLiteral("Motorised medical"), medical | wheels, {}},
        {QStringLiteral("Military police"), 0, QStringLiteral("MP")},
        {QStringLiteral("Chemical defence"), 0, QStringLiteral("CD")},
        {QStringLiteral("Transport helicopters"), rotor, {}},
        {QStringLiteral("Attack helicopters"), rotor | missile, {}},
        {QStringLiteral("Forward observers"), observer, {}},
    };
    // The static table lives until the program ends and is const, so the reference and pointers to
    // its rows stay valid for callers that keep them.
    return types;
}

} // namespace vimra::mkfolder
