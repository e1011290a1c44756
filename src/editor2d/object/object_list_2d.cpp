/*
 * Lists the parts of the current 2D object and carries edited names, parents and new parts back
 * into it. The list is bound to the shared context's current part, so choosing a row here decides
 * which part the other panels edit, and edits here go to that same part. Part 0 is the root, whose
 * name and parent are not changed. A parent chosen in the combo box takes effect only through
 * ApplyChosenParent2D, which other panels may call when they apply their own fields.
 */
#include "editor2d/object/object_list_2d.h"

#include "resources/objects_2d.h"
#include "resources/objects_3d.h"
#include "shell/context.h"
#include "shell/message_boxes.h"
#include "shell/node_list.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum NodeListControl;

struct ObjectListState {
    NodeListDialog dialog;
};

NodeListDialog& ObjectList() {
    return StateOf<ObjectListState>().dialog;
}

std::vector<NodeRow> PartRows() {
    std::vector<NodeRow> rows;
    const Object2D* object = CurrentObject2D();
    // The object is tested in the loop condition, so having none simply gives an empty list. Row
    // and part numbers are the same.
    for (int part = 0; object && part < CountOf(object->parts); ++part) {
        const std::string_view name = part == 0 ? kRootPartName : std::string_view(object->parts[part].name);
        // A part is shown by number and name in the list but by number alone as a parent; the root
        // has the same text in both places.
        rows.push_back({.inList = Format(kPartRow, part, name),
                        .asParent = part == 0 ? Format(kPartRow, part, name) : Format(kParentPartRow, part),
                        .parent = ParentOf(object->parts, part)});
    }
    return rows;
}

void ShowName(ui::Dialog& dialog) {
    const Object2D* object = CurrentObject2D();
    const int part = Context().currentPart;
    // The index may not fit the object at hand, so this shows an empty name instead of reading
    // past the parts.
    dialog.SetText(NAME, object && IsIndexOf(part, object->parts) ? object->parts[part].name : "");
}

// The root keeps its name.
void ApplyNameAndParent(ui::Dialog& dialog) {
    const int part = Context().currentPart;
    if (part == 0)
        return;
    // The name is read before the refresh below, which writes the field again from the stored
    // part.
    CurrentObject2D()->parts[part].name = dialog.Text(NAME);
    ApplyChosenParent2D();
    RefreshModePanels();
}

void AddPart(ui::Dialog& /*dialog*/) {
    std::vector<Object2DPart>& parts = CurrentObject2D()->parts;
    if (CountOf(parts) >= kMaxObject2DParts) {
        ShowMessage(kParts2DAreFull);
        return;
    }
    // The size before the part is added is its index, so the new part becomes the current one:
    // with three parts, it is 3.
    Context().currentPart = CountOf(parts);
    parts.emplace_back();
    RefreshModePanels();
}

}  // namespace

void OpenObjectList2D(const DialogPlace& place) {
    // The pointer to member tells the list which index of the context to keep in step with its
    // chosen row.
    ObjectList().Open(kObjectListDialog2D, {PartRows, &CurrentContext::currentPart},
                      {.refresh = ShowName, .commands = {{APPLY, ApplyNameAndParent}, {ADD, AddPart}}},
                      place);
}

void CloseObjectList2D() {
    ObjectList().Close();
}

void RefreshObjectList2D() {
    ObjectList().RequestRefresh();
}

void ApplyChosenParent2D() {
    Object2D& object = *CurrentObject2D();
    const int part = Context().currentPart;
    const int chosen = ObjectList().TakeChosenParent();
    // The root is never given a parent. Comparing with the present parent means that applying only
    // a new name neither sets the parent again nor reports anything.
    if (part > 0 && chosen != ParentOf(object.parts, part))
        ReportParentChange(SetPartParent(object.parts, part, chosen));
}

}  // namespace qz
