#pragma once
// Side plates: never served, they hold one ready part of a dish until tapped and then hand
// it to the first dish plate that takes it. The sheera bowl passes a cooked jalaibi to a
// jalaibi plate, the onion plate a cut onion to a poori plate, the fries plate cut fries to
// a shawarma plate. One implementation, a row per kind (side_plates.cpp).
#include <string>
#include <string_view>

#include "kitchen/serving/plate.h"

struct SidePlateSpec {
    std::string_view className;
    std::string_view unlockKeyPrefix;  // followed by unlockedNumber
    std::string_view tapTutorialFlag;  // the hint is hidden on a tap once this is 1
    std::string_view receivedStepId;   // sent when an item arrives; empty: none
    bool squashOnArrival;              // the bowl squashes as the jalaibi lands
    bool needsClickable;               // a tap hands over only while isClickable is set
    enum class Wobble { Never, EveryTap, OnHandOver };
    Wobble wobble;                     // when a tap plays the plate's clip
};

class SidePlate : public Plate {
public:
    // The plate's look once unlocked (onion and fries plates); empty keeps the look.
    std::string unlockImage;

    void upgradeItems() override;
    void onClick() override;

    virtual const SidePlateSpec& side() const = 0;
    // The item lying on the plate.
    virtual eng::Ref<eng::GameObject>& held() = 0;

protected:
    void receive(eng::GameObject& item);
    // Offers the held item to the dish plates; true when one took it.
    virtual bool handOver(eng::GameObject& item) = 0;
};

namespace plate_kinds {
extern const SidePlateSpec kSheeraPlate, kOnionPlate, kFriesPlate;
}  // namespace plate_kinds

class SheeraPlate final : public SidePlate {
    ENG_COMPONENT(SheeraPlate)
public:
    eng::Ref<eng::GameObject> jalaibiInPlate;
    const SidePlateSpec& side() const override { return plate_kinds::kSheeraPlate; }
    eng::Ref<eng::GameObject>& held() override { return jalaibiInPlate; }
    void placeJalaibiOnPlate(eng::GameObject& jalaibi);

protected:
    bool handOver(eng::GameObject& item) override;
};

class OnionPlate final : public SidePlate {
    ENG_COMPONENT(OnionPlate)
public:
    eng::Ref<eng::GameObject> onionInPlate;
    const SidePlateSpec& side() const override { return plate_kinds::kOnionPlate; }
    eng::Ref<eng::GameObject>& held() override { return onionInPlate; }
    void placeOnionOnPlate(eng::GameObject& onion) { receive(onion); }

protected:
    bool handOver(eng::GameObject& item) override;
};

class FriesPlate final : public SidePlate {
    ENG_COMPONENT(FriesPlate)
public:
    eng::Ref<eng::GameObject> onionInPlate;  // the fries on the plate
    const SidePlateSpec& side() const override { return plate_kinds::kFriesPlate; }
    eng::Ref<eng::GameObject>& held() override { return onionInPlate; }
    void placeFriesPlate(eng::GameObject& fries) { receive(fries); }

protected:
    bool handOver(eng::GameObject& item) override;
};
