/*
 * Writes down each request the kitchen makes of its level and answers its questions with fixed or
 * preset values. Requests add their name to one list, so a test can check their order as well as
 * their number. Raw and cooked copies travel on to a real manager if the test has set one;
 * otherwise they are kept in the same list as the objects of the other requests. Nothing is
 * emptied between calls, so the lists cover the whole life of the object.
 */
#pragma once
// A stand-in for the level controller, for tests of the kitchen alone: it records what the
// kitchen asked for, and hands raw copies to a stove manager and cooked ones to a plate
// manager when the test gives it them.
#include <string>
#include <vector>

#include "kitchen/kitchen_hub.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/stations/stove_manager.h"
#include "platform/engine.h"

namespace kitchen_test {

class FakeHub final : public KitchenHub {
    ENG_COMPONENT(FakeHub)
public:
    // Both references start unset, and each is looked at anew on every request, so a test may set
    // one at any time before the copy it should receive.
    eng::Ref<StoveManager> stoves;
    eng::Ref<PlateManager> plates;
    int level = 0;

    // A hint is stored as the word tutorial, a space and its id, so count() needs that whole text
    // to find it.
    std::vector<std::string> calls;  // operation names, in order
    // One list for two operations; which of them gave a number can be told only from the order of
    // their names in calls.
    std::vector<int> sideRules;      // setSideTargetStatus and itemIsInBin arguments
    // Plain pointers that own nothing: one is left dangling as soon as its object is destroyed.
    std::vector<eng::GameObject*> handed;  // copies no manager of the fake took

    void assignMeatToStove(eng::GameObject& raw) override {
        // Noted before the copy is passed on, so whatever the stove manager asks for in turn comes
        // later in the list.
        calls.push_back("assignMeatToStove");
        if (stoves)
            stoves->placeItemOnStove(raw);
        else
            handed.push_back(&raw);
    }
    void placeMeatInPLate(eng::GameObject& cooked) override {
        calls.push_back("placeMeatInPLate");
        if (plates)
            plates->placeCookingItemInPlate(cooked);
        else
            handed.push_back(&cooked);
    }
    void clickeOnVegitable(eng::GameObject& a) override { record("clickeOnVegitable", a); }
    void clickeOnSauce(eng::GameObject& a) override { record("clickeOnSauce", a); }
    void clickeOnSweet(eng::GameObject& a) override { record("clickeOnSweet", a); }
    void clickOnBun(eng::GameObject& b) override { record("clickOnBun", b); }
    void sendCakeOnPositions(eng::GameObject& c) override { record("sendCakeOnPositions", c); }
    void sendPieOnPositions(eng::GameObject& p) override { record("sendPieOnPositions", p); }
    void sendSodaGlassOnPositions(eng::GameObject& g) override { record("sendSodaGlassOnPositions", g); }
    void fillSodaGlass() override { calls.push_back("fillSodaGlass"); }
    void jugFillGlass(eng::GameObject& g) override { record("jugFillGlass", g); }
    void glassFilled() override { calls.push_back("glassFilled"); }
    void placeJugOnOriginalPlace() override { calls.push_back("placeJugOnOriginalPlace"); }
    void clickedOnItemForServing(eng::GameObject& i) override { record("clickedOnItemForServing", i); }
    // A fixed answer that leaves no entry in calls.
    int isAnyCustomerWaiting() override { return kNoCustomerWaiting; }
    // The number that comes with the cake is dropped; a test sees only the cake.
    void giveCupCakeToCustomer(eng::GameObject& c, int) override { record("giveCupCakeToCustomer", c); }
    void changePLateImage() override { calls.push_back("changePLateImage"); }
    void setSideTargetStatus(int rule) override {
        calls.push_back("setSideTargetStatus");
        sideRules.push_back(rule);
    }
    void itemIsInBin(int rule) override {
        calls.push_back("itemIsInBin");
        sideRules.push_back(rule);
    }
    void checkForBunusLevelFail() override { calls.push_back("checkForBunusLevelFail"); }
    int currentLevelNumber() const override { return level; }
    void sendIDForTutorial(const std::string& id) override { calls.push_back("tutorial " + id); }
    bool wantsUpdate() const override { return false; }

    int count(const std::string& op) const {
        int n = 0;
        for (auto& c : calls) n += c == op;
        return n;
    }

private:
    void record(const char* op, eng::GameObject& o) {
        calls.push_back(op);
        handed.push_back(&o);
    }
};

}  // namespace kitchen_test
