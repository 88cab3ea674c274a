/*
 * Turns the upgrades' JSON text into typed tables, or refuses it whole, and answers lookups on
 * those tables. FromText parses the text and hands it to a Reader, which fills the purchase
 * offers, then the weapon tables, and last checks the two against each other. The Reader's steps
 * share one refusal: the first failure is kept, and a configuration is returned only if there is
 * none. Load gives an empty configuration when the text is missing or refused, which callers can
 * tell by FirstMecha having no value.
 */
#include "progression/UpgradesConfig.h"

#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "combat/CombatNames.h"
#include "data/saveload/JsonNumber.h"
#include "data/saveload/KnownFields.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace Ferrox::Mecha {

namespace {

using Json = nlohmann::ordered_json;

// The members each object may have. A member newly read by the Reader must be added to its list
// too, or OnlyKnown refuses every file that uses it.
constexpr std::string_view UpgradesFileNames[] = {"mechaPurchaseData", "upgradesData"};
constexpr std::string_view UpgradesPurchaseNames[] = {
    "upgradeName", "icon", "inActiveIcon", "isOnlyPurchaseUpgrade", "price", "mechaType", "isMaxMecha"};
constexpr std::string_view UpgradesWeaponNames[] = {"upgradeName", "icon", "inActiveIcon", "isOnlyPurchaseUpgrade",
                                                    "levels"};
constexpr std::string_view UpgradesLevelNames[] = {"price", "ammoAmount", "ammoPower", "ammoRadius"};

// The reason a file is refused: where in it, and what is wrong there.
struct Refusal {
    std::string entry;
    std::string why;
};

// Reads without exceptions of its own: a failed read notes the refusal and returns an empty or
// zero value, so the caller can carry on to its next check. Values read this way mean nothing
// until refusal has been tested.
class Reader {
public:
    std::optional<Refusal> refusal;

    // The first failure wins. Later ones are often only its consequence, such as a missing number
    // read as 0 and then found too small.
    void Fail(std::string entry, std::string why) {
        if (!refusal) refusal = Refusal{std::move(entry), std::move(why)};
    }

    // A misspelt member would read as missing, and an optional one as its default.
    void OnlyKnown(const Json& object, std::span<const std::string_view> names, const std::string& entry) {
        if (const auto unknown = General::SaveLoad::KnownFields::FirstUnknown(object, names))
            Fail(entry, unknown->Message());
    }

    // A missing optional text is simply empty, but a member that is there with another type is
    // refused even when optional.
    std::string Text(const Json& object, const char* key, const std::string& entry, bool required) {
        const auto found = object.find(key);
        if (found == object.end()) {
            if (required) Fail(entry, fmt::format("\"{}\" is missing", key));
            return {};
        }
        if (!found->is_string()) Fail(entry, fmt::format("\"{}\" is no text", key));
        return found->is_string() ? found->get<std::string>() : std::string{};
    }

    // A picture's name below the assets' ui folder, without its ".png"; optional.
    std::string Picture(const Json& object, const char* key, const std::string& entry) {
        std::string name = Text(object, key, entry, false);
        if (!name.empty() && !Veltra::Resources::IsResourcePath("ui/" + name))
            Fail(entry, fmt::format("\"{}\" \"{}\" is not a picture name inside the assets' ui folder", key, name));
        return name;
    }

    // A missing flag is false and no error; a 0 or a "true" in quotes is refused.
    bool Flag(const Json& object, const char* key, const std::string& entry) {
        const auto found = object.find(key);
        if (found == object.end()) return false;
        if (!found->is_boolean()) Fail(entry, fmt::format("\"{}\" is no true or false", key));
        return found->is_boolean() && found->get<bool>();
    }

    // A number that does not fit the wanted type is refused, not cut to size. For a price, "700"
    // in quotes is reported as no number, and an absent one as missing; in each failing case the
    // result is 0.
    template <typename Number>
    Number Read(const Json& object, const char* key, const std::string& entry) {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_number()) {
            Fail(entry, fmt::format("\"{}\" is {}", key, found == object.end() ? "missing" : "no number"));
            return Number{};
        }
        const std::optional<Number> value = General::SaveLoad::JsonNumber::Fitting<Number>(*found);
        if (value) return *value;
        if constexpr (std::is_integral_v<Number>) {
            Fail(entry, fmt::format("\"{}\" must be {}, not {}", key, General::SaveLoad::JsonNumber::RangeOf<Number>(),
                                    found->dump()));
        } else {
            Fail(entry, fmt::format("\"{}\" is {}, beyond the largest number the game holds", key, found->dump()));
        }
        return Number{};
    }

    std::optional<MechaType> MechaNamed(const std::string& name, const std::string& entry) {
        std::optional<MechaType> mecha = Weapons::MechaTypeFromName(name);
        if (!mecha) Fail(entry, fmt::format("\"{}\" is no mecha (Small, Medium, Large)", name));
        return mecha;
    }

    // Fills what both kinds of offer share. The mecha comes from the table's key, so it is the one
    // the offer is shown for, not the one a purchase gives.
    void Common(const Json& object, const std::string& entry, MechaType mecha, BaseUpgradeEntityConfig& offer) {
        offer.mechaType = mecha;
        offer.upgradeName = Text(object, "upgradeName", entry, true);
        offer.icon = Picture(object, "icon", entry);
        offer.inActiveIcon = Picture(object, "inActiveIcon", entry);
        offer.isOnlyPurchaseUpgrade = Flag(object, "isOnlyPurchaseUpgrade", entry);
    }

    void Price(int price, const std::string& entry) {
        if (price < 0) Fail(entry, fmt::format("the price {} is below 0", price));
    }

    // The key is the mecha that sees the offer, while the member "mechaType" is the mecha it
    // gives: under "Small" with "mechaType" "Medium", the offer is stored for Small and leads to
    // Medium.
    void Purchases(const Json& json, UpgradesConfig& config) {
        for (const auto& [mechaName, object] : json.items()) {
            const std::string entry = "mechaPurchaseData/" + mechaName;
            const std::optional<MechaType> mecha = MechaNamed(mechaName, entry);
            if (!mecha) return;
            if (!object.is_object()) return Fail(entry, "the offer is no object");
            OnlyKnown(object, UpgradesPurchaseNames, entry);
            MechaPurchaseEntityConfig offer;
            Common(object, entry, *mecha, offer);
            offer.isMaxMecha = Flag(object, "isMaxMecha", entry);
            offer.mechaPurchaseData.price = Read<int>(object, "price", entry);
            Price(offer.mechaPurchaseData.price, entry);
            const std::optional<MechaType> given =
                MechaNamed(Text(object, "mechaType", entry, true), entry + "/mechaType");
            // Must stand before the next line: an empty "given" comes only with a refusal, so past
            // this test it holds a value.
            if (refusal) return;
            offer.mechaPurchaseData.mechaType = *given;
            config.mechaPurchaseData.Set(*mecha, std::move(offer));
        }
    }

    // Appends the levels in the text's order, so a level's number is its index in upgradesData. An
    // empty list is refused here, which is what lets StartingWeaponData take the first level
    // without a test. A fault in the third level of Small's Minigun is reported at
    // "upgradesData/Small/Minigun/levels[2]".
    void Levels(const Json& levels, const std::string& entry, WeaponUpgradeEntityConfig& offer) {
        if (!levels.is_array() || levels.empty()) return Fail(entry, "\"levels\" lists no level");
        for (std::size_t i = 0; i < levels.size() && !refusal; ++i) {
            const std::string at = fmt::format("{}/levels[{}]", entry, i);
            if (!levels[i].is_object()) return Fail(at, "the level is no object");
            OnlyKnown(levels[i], UpgradesLevelNames, at);
            WeaponUpgradeData level;
            // Level 0 is what the weapon starts with, so its price is set to 0 even if the text
            // gives another.
            level.price = i == 0 ? 0 : Read<int>(levels[i], "price", at);
            Price(level.price, at);
            level.weaponData.ammoAmount = Read<int>(levels[i], "ammoAmount", at);
            level.weaponData.ammoPower = Read<float>(levels[i], "ammoPower", at);
            level.weaponData.ammoRadius = Read<float>(levels[i], "ammoRadius", at);
            // A failed read left 0 here, so the limits are tested only on values that were really
            // read.
            if (!refusal && level.weaponData.ammoAmount < 1) Fail(at, "ammoAmount is below 1: the weapon has no shot");
            if (!refusal && level.weaponData.ammoRadius <= 0.0f) Fail(at, "ammoRadius is not above 0");
            // The level may be pushed after a refusal; the caller tests for one before it stores
            // the offer.
            offer.upgradesData.push_back(level);
        }
    }

    // The ordered JSON type hands out the members as the file lists them, and that order counts:
    // Whole treats the first mecha as the one a player starts with.
    void WeaponTables(const Json& json, UpgradesConfig& config) {
        for (const auto& [mechaName, weapons] : json.items()) {
            const std::string mechaEntry = "upgradesData/" + mechaName;
            const std::optional<MechaType> mecha = MechaNamed(mechaName, mechaEntry);
            if (!mecha) return;
            if (!weapons.is_object()) return Fail(mechaEntry, "the weapons are no object");
            UpgradesConfig::WeaponOffers offers;
            for (const auto& [weaponName, object] : weapons.items()) {
                const std::string entry = mechaEntry + "/" + weaponName;
                const std::optional<WeaponType> weapon = Weapons::WeaponTypeFromName(weaponName);
                if (!weapon)
                    return Fail(entry, fmt::format("\"{}\" is no weapon (Minigun, Cannon, Rocket)", weaponName));
                if (!object.is_object()) return Fail(entry, "the weapon is no object");
                OnlyKnown(object, UpgradesWeaponNames, entry);
                WeaponUpgradeEntityConfig offer;
                Common(object, entry, *mecha, offer);
                offer.weaponType = *weapon;
                const auto levels = object.find("levels");
                if (levels == object.end()) return Fail(entry, "\"levels\" is missing");
                Levels(*levels, entry, offer);
                // An offer with a refused level is never stored, and neither is the mecha it
                // belongs to.
                if (refusal) return;
                offers.Set(*weapon, std::move(offer));
            }
            // A mecha with an empty weapon object is stored too, with no offers. That is why
            // HasWeapons and FirstMecha look inside the table and not just for the key.
            config.upgradesData.Set(*mecha, std::move(offers));
        }
    }

    // Runs after both tables are read, because a purchase offer may name a mecha whose weapons
    // come later in the text.
    void Whole(const UpgradesConfig& config) {
        if (refusal) return;
        // Also makes sure that the table is not empty, which the calls to begin() below rely on.
        // With an empty "Small" followed by a filled "Medium", FirstMecha gives Medium and this
        // passes, but the next test refuses the text because Small stands first.
        if (!config.FirstMecha()) return Fail("upgradesData", "no mecha has a weapon");
        if (!config.HasWeapons(config.upgradesData.begin()->first))
            return Fail("upgradesData/" + std::string(Weapons::NameOf(config.upgradesData.begin()->first)),
                        "the first mecha, which a player starts with, has no weapon");
        for (const auto& [mecha, offer] : config.mechaPurchaseData) {
            const MechaType given = offer.GetNewMechaType();
            if (!config.upgradesData.ContainsKey(given))
                return Fail(fmt::format("mechaPurchaseData/{}/mechaType", Weapons::NameOf(mecha)),
                            fmt::format("the mecha \"{}\" has no weapons in upgradesData", Weapons::NameOf(given)));
        }
    }
};

}  // namespace

// The purchase offer comes first whenever there is one at all. If only Small and Medium have one,
// Large gets Medium's, as the last entry, followed by Large's own weapons. The pointers hold only
// while the two tables are left unchanged.
std::vector<const BaseUpgradeEntityConfig*> UpgradesConfig::GetCurrentUpgradeDataByType(MechaType mechaType) const {
    std::vector<const BaseUpgradeEntityConfig*> offers;
    if (const MechaPurchaseEntityConfig* purchase = mechaPurchaseData.Find(mechaType))
        offers.push_back(purchase);
    else if (!mechaPurchaseData.Empty())
        offers.push_back(&(mechaPurchaseData.end() - 1)->second);
    if (const WeaponOffers* weapons = upgradesData.Find(mechaType))
        for (const auto& entry : *weapons) offers.push_back(&entry.second);
    return offers;
}

bool UpgradesConfig::HasWeapons(MechaType mechaType) const {
    const WeaponOffers* weapons = upgradesData.Find(mechaType);
    return weapons && !weapons->Empty();
}

// Passes over mechas listed without weapons. No value means that nothing can be offered, and the
// controller takes that as the sign of a refused configuration.
std::optional<MechaType> UpgradesConfig::FirstMecha() const {
    for (const auto& [mecha, weapons] : upgradesData)
        if (!weapons.Empty()) return mecha;
    return std::nullopt;
}

// Calling front() needs at least one level per weapon. Reading a text ensures that; tables filled
// in by hand must do the same.
std::vector<std::pair<WeaponType, WeaponData>> UpgradesConfig::StartingWeaponData(MechaType mechaType) const {
    std::vector<std::pair<WeaponType, WeaponData>> data;
    if (const WeaponOffers* weapons = upgradesData.Find(mechaType))
        for (const auto& [weapon, offer] : *weapons) data.emplace_back(weapon, offer.upgradesData.front().weaponData);
    return data;
}

std::optional<UpgradesConfig> UpgradesConfig::FromText(std::string_view text, std::string_view origin) {
    // Logs the one error line and gives the empty result. An entry adds its place before the
    // reason, as in "upgradesData/Small: the weapons are no object"; with no entry the colon is
    // left out too.
    const auto fail = [origin](const std::string& entry, const std::string& why) {
        Veltra::Log::Error(fmt::format("UpgradesConfig \"{}\": {}{}{}; the upgrades are off.", origin, entry,
                                       entry.empty() ? "" : ": ", why));
        return std::nullopt;
    };
    // The last argument turns parse exceptions off, so broken text comes back as a discarded
    // value, tested on the next line.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("", "the text is no JSON object");
    if (const auto unknown = General::SaveLoad::KnownFields::FirstUnknown(json, UpgradesFileNames))
        return fail("", unknown->Message());
    UpgradesConfig config;
    Reader reader;
    // Both tables must be known to exist before they are indexed below: on a constant JSON object,
    // operator[] with a missing key is undefined behaviour.
    for (const char* key : {"mechaPurchaseData", "upgradesData"}) {
        const auto found = json.find(key);
        if (found == json.end() || !found->is_object()) return fail(key, "the table is missing or no object");
    }
    // The weapon tables are read even after a refused purchase, but the earlier reason stays, so a
    // text with faults in both reports the purchase.
    reader.Purchases(json["mechaPurchaseData"], config);
    reader.WeaponTables(json["upgradesData"], config);
    reader.Whole(config);
    if (reader.refusal) return fail(reader.refusal->entry, reader.refusal->why);
    return config;
}

UpgradesConfig UpgradesConfig::Load() {
    const std::optional<std::string> text = Veltra::Resources::LoadText(ResourcePath);
    if (!text) {
        Veltra::Log::Error(
            fmt::format("UpgradesConfig \"{}\": the file is missing; the upgrades are off.", ResourcePath));
        return {};
    }
    std::optional<UpgradesConfig> config = FromText(*text, ResourcePath);
    // FromText has already logged why it refused the text, so nothing more is logged here.
    return config ? std::move(*config) : UpgradesConfig{};
}

}  // namespace Ferrox::Mecha
