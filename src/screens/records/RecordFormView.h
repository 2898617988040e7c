#pragma once

#include "screens/QVView.h"
#include "support/Events.h"

#include <QHash>

namespace qv {

struct FieldDefinition;
class FormGroupArea;
class GroupHeaderBtn;
class QVFormItem;

/// The form of a record screen: `data` shown by the field definitions of `obj`, in groups that open and
/// close. A group's items are made when it is first opened. An override of a protected step calls the base
/// first.
class RecordFormView : public QVView {
    Q_OBJECT

public:
    /// Without this right every item is disabled.
    virtual bool canEdit() const { return editable; }

    /// Opens or closes the group, as a tap on its header does. Unknown names are ignored, here and below.
    void triggerGroupClick(const QString& name);
    void hideGroup(const QString& name);
    /// -1 when there is no such group.
    int getGroupNumByName(const QString& name) const;
    GroupHeaderBtn* getGroupButtonByName(const QString& name) const;

    /// One column on a narrow window, else two.
    int numCols() const { return _numCols; }

protected:
    struct Group {
        QString name;
        GroupHeaderBtn* header = nullptr;
        FormGroupArea* area = nullptr;
        /// It has been opened, so its content exists and takes part in saving. Set before `_expandGroupArea`.
        bool loaded = false;
    };

    RecordFormView();

    /// The names of the groups to show: those of the definitions that have a viewable field.
    virtual QStringList _getGroups() const;
    /// Adds a header and a closed area for each name, then runs `_afterBuildGroups`.
    virtual void _buildGroupAreas(const QStringList& names);
    /// Opens the first group on the next frame.
    virtual void _afterBuildGroups();
    /// Fills a group at its first opening; the base renders its viewable fields in order. A group of other
    /// content adds widgets to its `area` and leaves the base out.
    virtual void _expandGroupArea(int groupNum);
    /// The group in which a field is shown: the one that its definition names.
    virtual QString _groupOf(const FieldDefinition& definition) const;
    virtual void _renderGroupField(int groupNum, const QString& field, bool disabled);
    /// The user has saved an item's editor. Call it without an event for a change that no item made.
    virtual void _fieldChanged(const ViewEvent& event = {});

    /// Places the item and listens to it.
    void _addItem(int groupNum, QVFormItem* item, bool disabled);
    /// Completes the group's last row of columns, if it needs that.
    void _addFiller(int groupNum);
    /// Null until the field's group has been opened.
    QVFormItem* _item(const QString& field) const { return _fitems.value(field); }
    void _toggleGroupDisplay(int groupNum, bool autoScroll = true);
    void _checkScrollToGroup(int groupNum);

    void resizeEvent(QResizeEvent* event) override;

    /// By group number, which is the display order.
    QList<Group> _groups;
    /// Whether the user has edited anything.
    bool _changed = false;

private:
    void _determineColSize();
    QStringList _viewableFields(const QString& group) const;

    QHash<QString, QVFormItem*> _fitems;
    int _numCols = 1;
};

} // namespace qv
