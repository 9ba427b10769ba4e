/*
 * Plays the short scale animations of dialogs and switches the dialogs and their parents on or off
 * around them. Opening activates first and then animates, while closing hides only in the callback
 * at the end, so the dialog stays visible while it shrinks.
 */
#include "frontend/dialog_anim.h"

#include "platform/object.h"
#include "platform/tween.h"

namespace popup {

void open(eng::GameObject& dlg, bool withParent) {
    if (withParent && dlg.parent()) dlg.parent()->setActive(true);
    dlg.setActive(true);
    pop(dlg);
}

void pop(eng::GameObject& obj) {
    eng::tween::kill(obj);
    eng::tween::sequence()
        .append(eng::tween::scale(obj, 1.1f, 0.05f))
        .append(eng::tween::scale(obj, 1.f, 0.1f));
}

void close(eng::GameObject& dlg, std::function<void()> onClosed, float to) {
    eng::tween::kill(dlg);
    // The dialog can be destroyed before the sequence ends, so the callback holds a Ref and tests
    // it instead of using the plain reference.
    eng::Ref<eng::GameObject> ref(&dlg);
    eng::tween::sequence()
        .append(eng::tween::scale(dlg, 1.1f, 0.05f))
        .append(eng::tween::scale(dlg, to, 0.1f))
        .onComplete([ref, fn = std::move(onClosed)] {
            if (ref && fn) fn();
        });
}

void closeAndHide(eng::GameObject& dlg, bool withParent, std::function<void()> then) {
    eng::Ref<eng::GameObject> ref(&dlg);
    close(dlg, [ref, withParent, then = std::move(then)] {
        if (!ref) return;
        ref->setActive(false);
        if (withParent && ref->parent()) ref->parent()->setActive(false);
        if (then) then();
    });
}

void leaveOverlay(eng::GameObject& dlg, const eng::GameObject* next) {
    auto* parent = dlg.parent();
    if (parent && !(next && next->parent() == parent)) parent->setActive(false);
}

}  // namespace popup
