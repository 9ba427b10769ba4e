#pragma once
// How menu dialogs open and close: open by scaling to 1.1 in 0.05 s, then to 1 in 0.1 s;
// close by scaling to 1.1 in 0.05 s, then down (0.7 unless told), hidden when that ends.
#include <functional>

namespace eng {
class GameObject;
}

namespace popup {
// Shows the dialog (and its parent when asked) and pops it in.
void open(eng::GameObject& dlg, bool withParent = true);
// Pops the object in place, without showing anything.
void pop(eng::GameObject& obj);
// Scales the dialog out; at the end runs `onClosed` (when the dialog still exists), which hides
// what the caller wants hidden.
void close(eng::GameObject& dlg, std::function<void()> onClosed, float to = 0.7f);
// The usual close: hides the dialog and, when asked, its parent.
void closeAndHide(eng::GameObject& dlg, bool withParent = true, std::function<void()> then = {});
// A dialog hands the screen over to `next` (the shop): its dimmed parent goes too, unless `next`
// sits in it. Left up with nothing on it, that parent would catch every tap.
void leaveOverlay(eng::GameObject& dlg, const eng::GameObject* next);
}  // namespace popup
