#pragma once

namespace qz {

// The controls of the dialogs that list bones or parts. Each has the LIST and the PARENT combo box; the rest
// is up to it.
enum class NodeListControl { LIST, TREE, PARENT, NAME, APPLY, ADD, REMOVE };

}  // namespace qz
