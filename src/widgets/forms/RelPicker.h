#pragma once

#include "support/Events.h"
#include "widgets/controls/Tappable.h"

#include <QPointer>

namespace qv {

class Label;
class QVOverlayBox;

/// Shows the label of a record of `obj` and, on a tap, lets the user search for another, or for several.
/// Ids are what a relation stores: local ids, but server ids for users.
class RelPicker : public Tappable {
    Q_OBJECT

public:
    enum class FieldType {
        Label, ///< Bare text.
        Input, ///< One line in the frame of an input.
    };

    /// `data` holds the id under `field` and its label under `field` + "_value"; a missing label is looked
    /// up. `label` heads the search.
    RelPicker(QString obj, const QString& field, const QString& label = {}, const Value& data = {},
              FieldType fieldType = FieldType::Label, bool multiSelect = false);

    const QString& obj() const { return _obj; }
    QString field() const { return objectName(); }
    /// The shown label; empty when there is none.
    QString text() const;
    void setText(const QString& text);
    /// 0 for none. A multiple choice changes neither this nor the text.
    qint64 dbvalue() const { return _id; }

    bool disabled() const { return _disabled; }
    void disable(bool disabled = true) { _disabled = disabled; }
    /// Opens the search, as a tap does.
    void open();

signals:
    /// After Save, once the search has closed. `selectedItem` is {id, value, items}: the id and label of a
    /// single choice (0 and "" for none), and the chosen rows {value, qv_id, label}, whose `value` is their
    /// id. It is empty in a row that could not be fetched from the server.
    void saved(const qv::ACEvent& event);

protected:
    bool hitButton(const QPoint& position) const override;

private:
    void _lookUpLabel();
    void _finishSaveEdit(const Rows& chosen);

    QString _obj;
    QString _label;
    bool _multiSelect;
    qint64 _id;
    Label* _fieldObj;
    QPointer<QVOverlayBox> _box;
    bool _disabled = false;
};

} // namespace qv
