/*
 * Closes the menus' dialogs, swaps one for another and opens the store over them, handing the
 * close callback along so that it waits for the last dialog in a chain.
 */
#include "screens/common/MenuDialog.h"

#include "data/props/PropsInfo.h"
#include "screens/GameMenus.h"

namespace qv {
namespace {

constexpr std::string_view storeName = "Store";

} // namespace

void MenuDialog::closeBtnTouchUpInside() {
    if (closeLocked) return;
    if (closeCallback) closeCallback();
    animated = true;
    LayerWithTitle::closeBtnTouchUpInside();
}

void MenuDialog::replaceWith(const Ref<MenuDialog>& successor) {
    successor->animated = false;
    successor->closeCallback = closeCallback;
    // `remove` comes last, as the successor needs the parent that this dialog still has.
    parent()->add(successor);
    remove();
}

bool MenuDialog::affordsOrOpensStore(int price) {
    // This only compares; taking the diamonds is left to the caller.
    if (PropsInfo::numOfProps(PropsType::Diamonds) >= price) return true;
    add(GameMenus::getInstance().store())->setName(storeName);
    return false;
}

bool MenuDialog::isStoreOpen() const {
    return child(storeName) != nullptr;
}

void MenuDialog::hang(const Ref<Node>& node, float top) {
    // `top` is the node's upper edge: with 500 and a height of 80 its centre goes to 460.
    panel->addAt(node, {Panel::width / 2, top - node->height() / 2});
}

} // namespace qv
