#pragma once
// An editable text with a drop-down list. Unlike an editable QComboBox, its list
// can be emptied and refilled and its selection reset while the text stays.
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QMouseEvent;
class QToolButton;

class ComboEdit : public QWidget {
    Q_OBJECT
public:
    explicit ComboEdit(QWidget* genitore = nullptr);

    QString text() const;
    // Sets the text as code does: textChanged only, and only when the text differs.
    void setText(const QString& testo);

    // The list never touches the text, and emptying or filling it emits nothing.
    void clearItems();
    void addItem(const QString& voce);
    QStringList items() const { return m_voci; }
    int count() const { return m_voci.size(); }

    // The selected item, -1 for none. Setting it from code emits selectionChanged
    // every time, even to the same index; selecting an item also sets the text.
    int itemIndex() const { return m_indice; }
    void setItemIndex(int indice);

    // Whether the mouse wheel over the combo steps through the list (off unless asked): down
    // chooses the next item (the first when none is selected), up the previous one, each a choice.
    void setWheelChoosing(bool attivo) { m_rotella = attivo; }

    // The list closes on a choice (Enter or a click on a line), on Escape, and on a press
    // anywhere outside it, which chooses nothing.
    void showPopup();
    void hidePopup();
    bool isPopupVisible() const;

    // Where the keys and the focus arrive: key filters and focus handlers go here.
    QLineEdit* lineEdit() const { return m_edit; }

signals:
    void textChanged(const QString& testo);     // every change, by code, typing or a choice from the list
    void textEdited(const QString& testo);      // typing and choices from the list only
    void selectionChanged(int indice);          // setItemIndex from code
    void itemChosen(int indice);                // the user chose an item, also the one already shown

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void scegli(int indice);  // the user's choice: text, both change signals
    bool pressioneSullElenco(const QMouseEvent* e);
    void testoCambiato();

    QLineEdit* m_edit;
    QToolButton* m_bottone;
    QListWidget* m_elenco;
    QStringList m_voci;
    int m_indice = -1;
    QString m_ultimo;        // the text last announced by textChanged
    bool m_scelta = false;   // a choice from the list is setting the text
    bool m_rotella = false;
};
