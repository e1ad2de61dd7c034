/*
 * Opens the contract or the quote window from the main window, after logging in, for a test run
 * once for each sale kind, and reaches its fields, commands and archive file. The test parameter
 * is a TipoVendita pointer: Tipo() dereferences it and F() maps it to the matching window, while
 * File() names its archive. SetUp must run the base setup, then Accedi, then Apri, because the
 * main window's image is clickable only after login. Archivio writes documents built by Documento,
 * and Record reads stored ones back in fixed-size slices.
 */
#pragma once
// The contract and quote windows opened from the main window, for tests run on both kinds.
#include "Programma.h"
#include "Schede.h"

#include "archives/SchedaCliente.h"
#include "archives/TrovaClienti.h"
#include "common/Guida.h"
#include "platform/ComboEdit.h"
#include "platform/Controlli.h"
#include "sales/Contratti.h"
#include "sales/Preventivi.h"
#include "sales/SchedaVendita.h"
#include "shell/Calendario.h"
#include "shell/Numerazione.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

inline const std::string kErrore = "Error|Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                            "possedere i privilegi di scrittura nella cartella di installazione del programma.";
// Record length that Record slices the file by: record 3 starts at byte 2 * 20610 = 41220.
inline constexpr int kDim = 20610;

// A stored document numbered i: its number, customer and row 1, with a rate and an exemption.
inline QByteArray Documento(int i)
{
    const QByteArray n = QByteArray::number(i);
    // The day is "0" followed by n, so i = 3 gives "03/03/2024"; other fields carry n too, so each
    // record differs from the others.
    return RecordAtteso(SchedaVendita(), {{"Numero", n},
                                          {"Data", "0" + n + "/03/2024"},
                                          {"Venditore", "Venditore" + n},
                                          {"Cognome", "Cliente" + n},
                                          {"Nome", "N"},
                                          {"Oggetto", "Cucina"},
                                          {"Quant01", n},
                                          {"DescBene01", "Tavolo"},
                                          {"PrezzoUni01", "100"},
                                          {"Imponibile01", "100,00"},
                                          {"PercIva01", "22,00"},
                                          {"Esenz01", "N" + n},
                                          {"PrezzoTot01", "122,00"},
                                          {"DescBene50", "Ultima riga " + n},
                                          {"AllImponibile", "100,00"},
                                          {"AllImposta", "22,00"},
                                          {"TotFattura", "122,00"}});
}

// Each test runs for both kinds of document: the contract and the quote window are one design.
class Vendite : public Programma, public ::testing::WithParamInterface<const TipoVendita*> {
protected:
    void SetUp() override
    {
        Programma::SetUp();
        Accedi();
        Apri();
    }

    const TipoVendita& Tipo() const { return *GetParam(); }
    FinestraVendita* F() const
    {
        // Picks the window by comparing the parameter's address with kContratti, so any other
        // TipoVendita maps to frmPreventivi.
        return &Tipo() == &kContratti ? static_cast<FinestraVendita*>(frmContratti) : frmPreventivi;
    }
    QString File() const { return Percorso(QLatin1String(Tipo().file)); }
    void Apri()
    {
        Clic(Controllo<Immagine>(frmAvvio, &Tipo() == &kContratti ? "imgContratti" : "imgPreventivi"));
        QApplication::setActiveWindow(F());
    }

    QLineEdit* Campo(const char* nome) { return Controllo<QLineEdit>(F(), nome); }
    // Rows are numbered from 1 here but the window's righe array counts from 0.
    ComboEdit* Iva(int riga) { return F()->righe[riga - 1].txtPercIva; }
    QString Posizione() { return F()->lblPosizione->text(); }
    void Comando(const char* nome) { Clic(Controllo<Immagine>(F(), nome)); }
    // coda is appended raw after the quanti records, so a test can add trailing bytes; quanti = 0
    // writes only coda.
    void Archivio(int quanti, const QByteArray& coda = {})
    {
        QByteArray tutto;
        for (int i = 1; i <= quanti; ++i)
            tutto += Documento(i);
        ScriviFile(File(), tutto + coda);
    }
    // n counts from 1; a record past the file's end comes back short or empty.
    QByteArray Record(int n) { return LeggiFile(File()).mid((n - 1) * kDim, kDim); }

    // The nine required fields, filled.
    void Compila()
    {
        const std::pair<const char*, const char*> campi[] = {
            {"txtNumero", "12A"}, {"txtData", "05/03/2024"}, {"txtVenditore", "Arredi Rossi"},
            {"txtCognome", "Bianchi"}, {"txtNome", "Anna"}, {"txtOggetto", "Cucina componibile"},
            {"txtQuant01", "2"}, {"txtDescBene01", "Pensile"}, {"txtPrezzoUni01", "100"}};
        for (const auto& [nome, testo] : campi)
            Campo(nome)->setText(testo);
    }
};

