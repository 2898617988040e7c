#pragma once

#include "models/RecordEdits.h"
#include "screens/records/RecordFormView.h"
#include "support/Popups.h"

namespace qv {

/// The screen of one record of any object: its form, and the three ways out of it, which are Save, Delete and
/// going back. Objects with rules of their own have subclasses.
///
/// `data` is the record, with `_object`, `isNew`, and `_direct` when it has just been read. A subclass that
/// sets `obj` in its constructor is judged by that object's edit level. Every callback that an override hands
/// on to the database must be guarded by the screen.
class QVRecordView : public RecordFormView {
    Q_OBJECT

public:
    QVRecordView();

    virtual bool canDelete() const { return canEdit(); }

    /// Checks and stores the opened groups, then leaves. Does nothing while a save or a delete is under way.
    void saveRecord();
    /// Puts the id of each entry into `_formData`.
    void convertRelData(const QList<RelationEntry>& entries, Callback done);

    bool handleBackKey() override;
    void askToLeave(const Action& leave) override;
    bool hasUnsavedChanges() const override { return _changed; }

protected:
    // Building
    void createChildren() override;
    virtual void _generateTitle();
    /// Runs once `data` is up to date. The base calls `_buildView`.
    virtual void _buildInitialView();
    /// The Delete button and the groups.
    virtual void _buildView();
    /// Reads a record of `obj` for `loaded`; a failure is shown, and closes the screen.
    void _readRecord(LocalId id, std::function<void(const Value& record)> loaded);
    /// Appends a button to the bar above the form.
    void _addBarButton(const QString& label, Action tapped);
    /// 0 for a record that is not stored yet.
    LocalId _recordId() const;
    bool _isNew() const { return data["isNew"].flag(); }

    // Saving: assemble, then under "Saving..." the action and its end
    /// Fills `_formData` from the opened groups. A failure's `msg` is shown, and nothing is stored.
    virtual void _assembleFormData(Callback done);
    /// Stores `_changedData()` and makes the record a recent item. `done` gets the record with its id.
    virtual void _saveAction(Callback done);
    /// Runs when "Saving..." has closed: shows a failure, or leaves and starts a commit if online.
    virtual void _afterSave(const Response& result);
    /// `_formData` without what an update must leave alone: the values of items that nobody has touched.
    Value _changedData() const;

    // Deleting
    virtual void _confirmDelete();
    /// Must end in `_afterDeleteAction`.
    virtual void _deleteAction(LocalId id);
    void _afterDeleteAction(const Response& result);

    // Leaving
    /// Runs `leave` unless the user would rather keep unsaved changes. A new record always counts as unsaved.
    void _confirmLeave(Action leave);
    void _backButtonClick() override;
    /// Closes this screen, whichever tab is selected.
    void _popView();

    RecordEdits _edits() const;

    /// `id`, `isNew`, and the `dbvalue` of every item of the opened groups, by field, less the display-only
    /// ones.
    Value _formData;

private:
    void _save();
    void _checkConverted(const QList<RelationEntry>& entries, const Callback& done) const;

    bool _busy = false;
    LoadingHandle _deleting;
};

} // namespace qv
