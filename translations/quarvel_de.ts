<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddToFavPopup</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>ArmPanel</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>The rate does not change before the last payment</source>
        <translation>Der Zinssatz ändert sich nicht vor der letzten Rate</translation>
    </message>
    <message>
        <source>Payment from %1: %2; at most %3</source>
        <translation>Rate ab %1: %2; höchstens %3</translation>
    </message>
    <message>
        <source>Adjustable rate</source>
        <translation>Variabler Zinssatz</translation>
    </message>
    <message>
        <source>Fixed for</source>
        <translation>Fest für</translation>
    </message>
    <message>
        <source>Then changes every</source>
        <translation>Danach Anpassung alle</translation>
    </message>
    <message>
        <source>Index + margin</source>
        <translation>Index + Marge</translation>
    </message>
    <message>
        <source>First change at most</source>
        <translation>Erste Anpassung max.</translation>
    </message>
    <message>
        <source>Later changes at most</source>
        <translation>Weitere Anpassungen max.</translation>
    </message>
    <message>
        <source>Rise over the loan at most</source>
        <translation>Anstieg insgesamt max.</translation>
    </message>
    <message>
        <source>Never below</source>
        <translation>Nie unter</translation>
    </message>
    <message>
        <source>The index</source>
        <translation>Der Index</translation>
    </message>
    <message>
        <source>Stays as expected</source>
        <translation>Bleibt wie erwartet</translation>
    </message>
    <message>
        <source>Rises all it may</source>
        <translation>Steigt so weit wie möglich</translation>
    </message>
</context>
<context>
    <name>BaseCalc</name>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message numerus="yes">
        <source>The fixed years must lie between 0 and the term of %n year(s)</source>
        <translation>
            <numerusform>Die festen Jahre müssen zwischen 0 und der Laufzeit von %n Jahr liegen</numerusform>
            <numerusform>Die festen Jahre müssen zwischen 0 und der Laufzeit von %n Jahren liegen</numerusform>
        </translation>
    </message>
    <message>
        <source>The rate changes every 1 to 120 months</source>
        <translation>Der Zinssatz ändert sich alle 1 bis 120 Monate</translation>
    </message>
    <message>
        <source>Rate fixed for</source>
        <translation>Zinssatz fest für</translation>
    </message>
    <message>
        <source>Then changes every</source>
        <translation>Danach Anpassung alle</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Index + margin</source>
        <translation>Index + Marge</translation>
    </message>
    <message>
        <source>Rises all it may</source>
        <translation>Steigt so weit wie möglich</translation>
    </message>
    <message>
        <source>Caps (first, later, life)</source>
        <translation>Obergrenzen (erste, weitere, gesamt)</translation>
    </message>
    <message>
        <source>Never below</source>
        <translation>Nie unter</translation>
    </message>
</context>
<context>
    <name>CalcPage</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Your extra payments are included</source>
        <translation>Ihre Sondertilgungen sind berücksichtigt</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>MORTGAGE</source>
        <translation>HYPOTHEK</translation>
    </message>
    <message>
        <source>Home price</source>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <source>Downpayment&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</source>
        <translation>Eigenkapital&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Taxes&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</source>
        <translation>Steuern&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>LOAN</source>
        <translation>KREDIT</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Hypothek</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>REFINANCE</source>
        <translation type="unfinished">UMSCHULDUNG</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeFavPopup</name>
    <message>
        <source>Change favorite</source>
        <translation>Favorit ändern</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Extra payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Gesparte Zinsen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Finanzierter Betrag</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Without PMI</source>
        <translation>Ohne PMI</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Insgesamt gezahlt</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>PMI months</source>
        <translation>Monate mit PMI</translation>
    </message>
    <message>
        <source>%1/mo</source>
        <translation>%1/Monat</translation>
    </message>
    <message>
        <source>%1/yr</source>
        <translation>%1/Jahr</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 im %2</translation>
    </message>
    <message>
        <source>%1 once</source>
        <translation>%1 einmalig</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (lowest)</source>
        <translation>%1 (am niedrigsten)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Balance over the years</source>
        <translation>Restschuld im Zeitverlauf</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Restschulddiagramm</translation>
    </message>
    <message>
        <source>Year 0</source>
        <translation>Jahr 0</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message numerus="yes">
        <source>Balance of %1 from %2 to %3 over %n year(s)</source>
        <translation>
            <numerusform>Restschuld von %1 von %2 bis %3 über %n Jahr</numerusform>
            <numerusform>Restschuld von %1 von %2 bis %3 über %n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsanpassungen</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Höchste Rate</translation>
    </message>
    <message numerus="yes">
        <source>After %n year(s), up to %1</source>
        <translation>
            <numerusform>Nach %n Jahr bis zu %1</numerusform>
            <numerusform>Nach %n Jahren bis zu %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lowest</source>
        <translation>%1 niedrigster Wert</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving over the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation type="unfinished">
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Home</source>
        <translation>Eigenheim</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Ausbildung</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>Motorrad</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Yacht</translation>
    </message>
</context>
<context>
    <name>DateModeSelector</name>
    <message>
        <source>Show by month</source>
        <translation>Nach Monaten</translation>
    </message>
    <message>
        <source>Show by year</source>
        <translation>Nach Jahren</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Amortization</source>
        <translation>Tilgung</translation>
    </message>
</context>
<context>
    <name>DateSelectCombo</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>DetailsView</name>
    <message numerus="yes">
        <source>Yearly principal, interest and taxes, balance from %1 to %2 over %n year(s)</source>
        <translation>
            <numerusform>Tilgung, Zinsen und Steuern pro Jahr, Restschuld von %1 bis %2 über %n Jahr</numerusform>
            <numerusform>Tilgung, Zinsen und Steuern pro Jahr, Restschuld von %1 bis %2 über %n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yearly principal and interest, balance from %1 to %2 over %n year(s)</source>
        <translation>
            <numerusform>Tilgung und Zinsen pro Jahr, Restschuld von %1 bis %2 über %n Jahr</numerusform>
            <numerusform>Tilgung und Zinsen pro Jahr, Restschuld von %1 bis %2 über %n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Payoff chart</source>
        <translation>Tilgungsdiagramm</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; already exists in %2. Do you want to replace it?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; ist in %2 bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <translation>%1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; could not be saved in %2.&lt;br&gt;&lt;br&gt;%3</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; konnte nicht in %2 gespeichert werden.&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>The table is on the clipboard.</source>
        <translation>Die Tabelle ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Als CSV speichern…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Datei ersetzen?</translation>
    </message>
    <message>
        <source>The file was not saved</source>
        <translation>Die Datei wurde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>There is no calculation to save.</source>
        <translation>Es gibt keine Berechnung zum Speichern.</translation>
    </message>
    <message>
        <source>Only files on this computer can be written.</source>
        <translation>Nur Dateien auf diesem Computer können geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ExtraPaymentsPanel</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Paid off %1</source>
        <translation>Abbezahlt %1</translation>
    </message>
    <message>
        <source>The one-time payment is before the first payment</source>
        <translation>Die Einmalzahlung liegt vor der ersten Rate</translation>
    </message>
    <message>
        <source>%1 sooner</source>
        <translation>%1 früher</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 weniger Zinsen</translation>
    </message>
    <message>
        <source>%1 — no saving</source>
        <translation>%1 — keine Ersparnis</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>One time in</source>
        <translation>Einmalig im</translation>
    </message>
    <message>
        <source>Payment falls to %1</source>
        <translation>Die Rate sinkt auf %1</translation>
    </message>
    <message>
        <source>%1 — %2 less interest</source>
        <translation>%1 — %2 weniger Zinsen</translation>
    </message>
    <message>
        <source>Pay off sooner</source>
        <translation>Früher abbezahlen</translation>
    </message>
    <message>
        <source>Lower my payment</source>
        <translation>Meine Rate senken</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Adjustable</source>
        <translation>Variabel</translation>
    </message>
</context>
<context>
    <name>FavoriteEditor</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FavoritesList</name>
    <message>
        <source>Compare up to four</source>
        <translation>Bis zu vier vergleichen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Favorites list is empty</source>
        <translation>Die Favoritenliste ist leer</translation>
    </message>
    <message>
        <source>Switch to calculator</source>
        <translation>Zum Rechner</translation>
    </message>
    <message numerus="yes">
        <source>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n year(s) &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/mo</source>
        <translation>
            <numerusform>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n Jahr &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/Monat</numerusform>
            <numerusform>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n Jahre &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/Monat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>%1 (mortgage)</source>
        <translation>%1 (Hypothek)</translation>
    </message>
    <message>
        <source>%1 (loan)</source>
        <translation>%1 (Kredit)</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Choose 2 to 4 favorites to compare</source>
        <translation>Wählen Sie 2 bis 4 Favoriten zum Vergleich</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Do you want to remove this calculation from favorites?</source>
        <translation>Möchten Sie diese Berechnung aus den Favoriten entfernen?</translation>
    </message>
    <message>
        <source>%1 (refinance)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoPanelHeader</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Mortgage</source>
        <translation>Hypothek</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoanCalc</name>
    <message>
        <source>Loan amount</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Summe von %n Rate</numerusform>
            <numerusform>Summe von %n Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Kredit</translation>
    </message>
</context>
<context>
    <name>LoanDetailsPage</name>
    <message>
        <source>Monthly payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Summe von %n Rate</numerusform>
            <numerusform>Summe von %n Raten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Could not check for updates</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>The update service did not answer.</source>
        <translation>Der Update-Dienst hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The update service answered with error %1.</source>
        <translation>Der Update-Dienst hat mit Fehler %1 geantwortet.</translation>
    </message>
    <message>
        <source>The update service gave an answer that could not be read.</source>
        <translation>Die Antwort des Update-Dienstes konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The download address it offered is not a web address.</source>
        <translation>Die angebotene Download-Adresse ist keine Webadresse.</translation>
    </message>
    <message>
        <source>Newer version not found. The latest version is %1.</source>
        <translation>Keine neuere Version gefunden. Die neueste Version ist %1.</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Nach neuer Version suchen</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Mortgage rates</source>
        <translation>Hypothekenzinsen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Found a new version %1</source>
        <translation>Neue Version gefunden: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Whats new:&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;Do you want to proceed downloading a new version ?</source>
        <translation>&lt;b&gt;Neuigkeiten:&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;Möchten Sie die neue Version herunterladen?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Could not open a web browser</source>
        <translation>Webbrowser konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>To download the new version, open this address in a web browser:</source>
        <translation>Um die neue Version herunterzuladen, öffnen Sie diese Adresse in einem Webbrowser:</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>MortgageCalc</name>
    <message>
        <source>Home price</source>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Eigenkapital</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Grundsteuer</translation>
    </message>
    <message>
        <source>%1 a year</source>
        <translation>%1 pro Jahr</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Monthly payment until %1</source>
        <translation>Monatliche Rate bis %1</translation>
    </message>
    <message>
        <source>Monthly payment after %1</source>
        <translation>Monatliche Rate nach %1</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Summe von %n Rate</numerusform>
            <numerusform>Summe von %n Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Property insurance</source>
        <translation>Gebäudeversicherung</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>PMI ends</source>
        <translation>Ende der PMI</translation>
    </message>
    <message>
        <source>No PMI</source>
        <translation>Keine PMI</translation>
    </message>
    <message>
        <source>With the last payment</source>
        <translation>Mit der letzten Rate</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Nach %1</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Hypothek</translation>
    </message>
</context>
<context>
    <name>MortgageDetailsPage</name>
    <message>
        <source>Principal &amp; interest</source>
        <translation>Tilgung und Zinsen</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Grundsteuer</translation>
    </message>
    <message>
        <source>Property insurance</source>
        <translation>Gebäudeversicherung</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Nach %1</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Summe von %n Rate</numerusform>
            <numerusform>Summe von %n Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
</context>
<context>
    <name>OfferDelegate</name>
    <message>
        <source>%1, APR %2%, rate %3%, $%4 a month</source>
        <translation>%1, Effektivzins %2 %, Zinssatz %3 %, %4 $ im Monat</translation>
    </message>
    <message>
        <source>Fees $%1</source>
        <translation>Gebühren %1 $</translation>
    </message>
    <message>
        <source>points %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>lock %1 days</source>
        <translation>Zinsbindung %1 Tage</translation>
    </message>
    <message>
        <source>caps %1</source>
        <translation>Zinsobergrenzen %1</translation>
    </message>
    <message>
        <source>cost %1: %2</source>
        <translation>Kosten %1: %2</translation>
    </message>
    <message>
        <source>cheaper than %1 until year %2</source>
        <translation>günstiger als %1 bis Jahr %2</translation>
    </message>
    <message>
        <source>/month</source>
        <translation>/Monat</translation>
    </message>
    <message>
        <source>APR: </source>
        <translation>Effektivzins: </translation>
    </message>
    <message>
        <source>Rate: </source>
        <translation>Zinssatz: </translation>
    </message>
    <message>
        <source>Fees: </source>
        <translation>Gebühren: </translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Punkte: </translation>
    </message>
    <message>
        <source>Lock: </source>
        <translation>Zinsbindung: </translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Caps: %1</source>
        <translation>Zinsobergrenzen: %1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Open the offer of %1 in the calculator</source>
        <translation>Angebot von %1 im Rechner öffnen</translation>
    </message>
    <message>
        <source>Cost %1: </source>
        <translation>Kosten %1: </translation>
    </message>
</context>
<context>
    <name>PageTab</name>
    <message>
        <source>Tab</source>
        <translation>Reiter</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>Extra every month</source>
        <translation>Monatliche Sondertilgung</translation>
    </message>
    <message>
        <source>Extra every year</source>
        <translation>Jährliche Sondertilgung</translation>
    </message>
    <message>
        <source>One-time extra</source>
        <translation>Einmalige Sondertilgung</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 im %2</translation>
    </message>
    <message>
        <source>Interest saved by extras</source>
        <translation>Durch Sondertilgungen gesparte Zinsen</translation>
    </message>
    <message>
        <source>The document could not be drawn.</source>
        <translation>Das Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Exported on %1</source>
        <translation>Exportiert am %1</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>%1: payment schedule by month</source>
        <translation>%1: Tilgungsplan nach Monaten</translation>
    </message>
    <message>
        <source>%1: payment schedule by year</source>
        <translation>%1: Tilgungsplan nach Jahren</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>MMM, yyyy</source>
        <extracomment>The date format of a month and year: MMM the short month name, yyyy the year.</extracomment>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>The date format of a whole date: MMMM the month&apos;s name, d the day, yyyy the year.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>Lower the payment</source>
        <translation>Rate senken</translation>
    </message>
    <message>
        <source>Payment from %1</source>
        <translation>Rate ab %1</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Höchste Rate</translation>
    </message>
    <message>
        <source>Highest rate</source>
        <translation>Höchster Zinssatz</translation>
    </message>
    <message>
        <source>Payment at the end</source>
        <translation>Rate am Ende</translation>
    </message>
</context>
<context>
    <name>PostalCodeLookup</name>
    <message>
        <source>Can&apos;t obtain postal code.
Check your internet connection.</source>
        <translation>Die Postleitzahl konnte nicht ermittelt werden.
Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
</context>
<context>
    <name>RateSpinControl</name>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
</context>
<context>
    <name>RatesCostBar</name>
    <message>
        <source>3 years</source>
        <translation>3 Jahre</translation>
    </message>
    <message>
        <source>5 years</source>
        <translation>5 Jahre</translation>
    </message>
    <message>
        <source>7 years</source>
        <translation>7 Jahre</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 Jahre</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 Jahre</translation>
    </message>
    <message>
        <source>the full term</source>
        <translation>gesamte Laufzeit</translation>
    </message>
    <message>
        <source>over %1 years</source>
        <translation>über %1 Jahre</translation>
    </message>
    <message>
        <source>over the full term</source>
        <translation>über die gesamte Laufzeit</translation>
    </message>
    <message>
        <source>Keep the loan for</source>
        <translation>Kredit behalten für</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sortieren nach:</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Kosten %1</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Nach %1 sortieren</translation>
    </message>
</context>
<context>
    <name>RatesForm</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>30 year fixed</source>
        <translation>30 J. fest</translation>
    </message>
    <message>
        <source>20 year fixed</source>
        <translation>20 J. fest</translation>
    </message>
    <message>
        <source>15 year fixed</source>
        <translation>15 J. fest</translation>
    </message>
    <message>
        <source>10 year fixed</source>
        <translation>10 J. fest</translation>
    </message>
    <message>
        <source>5/1 ARM</source>
        <translation>Variabel 5/1</translation>
    </message>
    <message>
        <source>7/1 ARM</source>
        <translation>Variabel 7/1</translation>
    </message>
    <message>
        <source>3/1 ARM</source>
        <translation>Variabel 3/1</translation>
    </message>
    <message>
        <source>Percent down</source>
        <translation>Eigenkapital in %</translation>
    </message>
    <message>
        <source>Credit score</source>
        <translation>Bonität</translation>
    </message>
    <message>
        <source>Product type</source>
        <translation>Produktart</translation>
    </message>
    <message>
        <source>Loan amount required</source>
        <translation>Kreditbetrag fehlt</translation>
    </message>
    <message>
        <source>The loan amount less the down payment must lie between %1 and %2</source>
        <translation>Der Kreditbetrag abzüglich Eigenkapital muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>ZIP code required</source>
        <translation>Postleitzahl fehlt</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Search Mortgage Rates</source>
        <translation>Zinsen suchen</translation>
    </message>
</context>
<context>
    <name>RatesModel</name>
    <message>
        <source>No reply within %1 ms</source>
        <translation>Keine Antwort innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>Unexpected HTTP status %1 %2</source>
        <translation>Unerwarteter HTTP-Status %1 %2</translation>
    </message>
    <message>
        <source>Reply parsing error</source>
        <translation>Fehler beim Lesen der Antwort</translation>
    </message>
    <message>
        <source>Error in server reply</source>
        <translation>Fehler in der Serverantwort</translation>
    </message>
</context>
<context>
    <name>RatesPage</name>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Write to %1 about a quote or a lender</source>
        <translation>An %1 zu einem Angebot oder Kreditgeber schreiben</translation>
    </message>
    <message>
        <source>Read the criteria of the survey by %1</source>
        <translation>Die Kriterien der Erhebung von %1 lesen</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>klicken Sie hier</translation>
    </message>
    <message>
        <source>Many lenders quote rates on their own web sites that differ from the rates they post on %1. To receive the %2 rate, tell the lender that you are a customer of %3. If a quote is inaccurate or you are not satisfied with a lender, please %4.&lt;br&gt;The rates were collected by %5 on the dates shown and may change without notice. Your rate, APR and terms depend on your credit and on how your loan differs from the loan %6 used for its quotes. For the criteria of the survey, %7. Quotes come from banks, thrifts and brokers, some of which paid for a link to their own web site.</source>
        <translation>Viele Kreditgeber nennen auf ihren eigenen Websites andere Zinssätze als auf %1. Um den Zinssatz von %2 zu erhalten, sagen Sie dem Kreditgeber, dass Sie Kunde von %3 sind. Wenn ein Angebot nicht stimmt oder Sie mit einem Kreditgeber unzufrieden sind, %4.&lt;br&gt;Die Zinssätze wurden von %5 an den angegebenen Tagen erhoben und können sich ohne Vorankündigung ändern. Ihr Zinssatz, Effektivzins und Ihre Konditionen hängen von Ihrer Bonität ab und davon, wie sich Ihr Kredit von dem Kredit unterscheidet, den %6 für seine Angebote angenommen hat. Zu den Kriterien der Erhebung: %7. Die Angebote stammen von Banken, Sparkassen und Vermittlern, von denen einige für einen Link auf ihre eigene Website bezahlt haben.</translation>
    </message>
    <message>
        <source>Cost over N years: points (as money on the loan) + fees + the interest of the first 12 × N payments; an ARM pays its start rate for the fixed years, then the index plus margin as far as its caps allow.</source>
        <translation>Kosten über N Jahre: Punkte (als Betrag auf den Kredit) + Gebühren + die Zinsen der ersten 12 × N Raten; ein variabler Kredit zahlt in den festen Jahren seinen Anfangszins, danach den Index plus Marge, so weit seine Zinsobergrenzen es erlauben.</translation>
    </message>
    <message>
        <source>You must ensure that form is filled properly</source>
        <translation>Bitte prüfen Sie, ob das Formular richtig ausgefüllt ist</translation>
    </message>
    <message>
        <source>Can&apos;t retrieve mortgage rates</source>
        <translation>Hypothekenzinsen konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Check your internet connection</source>
        <translation>Prüfen Sie Ihre Internetverbindung</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Click Search Mortgage Rates button</source>
        <translation>Klicken Sie auf die Schaltfläche Zinsen suchen</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Show less of the notice</source>
        <translation>Weniger vom Hinweis anzeigen</translation>
    </message>
    <message>
        <source>Show the whole notice</source>
        <translation>Ganzen Hinweis anzeigen</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo von %1</translation>
    </message>
    <message>
        <source>Opens the site of the provider of the rates</source>
        <translation>Öffnet die Website des Anbieters der Zinssätze</translation>
    </message>
</context>
<context>
    <name>RatesTab</name>
    <message>
        <source>PURCHASE</source>
        <translation>KAUF</translation>
    </message>
    <message>
        <source>REFINANCE</source>
        <translation>UMSCHULDUNG</translation>
    </message>
</context>
<context>
    <name>RefinanceCalc</name>
    <message>
        <source>Some figures are not numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the balance of your current loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the months left on your current loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A loan may run from 1 month to 100 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costs, points and cash out cannot be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points must be less than 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The costs are larger than the new loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid in cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation type="unfinished">
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot be worked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Pays back its costs in %n month(s) (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Never pays back its costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid at closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved over %n year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over %n year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Saved over the whole loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost over the whole loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest left on the current loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest of the new loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation type="unfinished">Letzte Rate</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefinanceCostChart</name>
    <message>
        <source>Keep or switch chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Keeping and switching over %n year(s); switching is ahead from year %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keeping and switching over %n year(s); switching is never ahead</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year 0</source>
        <translation type="unfinished">Jahr 0</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation type="unfinished">Jahr %1</translation>
    </message>
    <message>
        <source>Keep the current loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefinanceDetailsPage</name>
    <message>
        <source>Never pays back its costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Pays back its costs in %n month(s) (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The new payment saves nothing each month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to pay back at closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The monthly saving repays the closing payment in %n month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>New monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved over %n year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over %n year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Saved over the whole loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost over the whole loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep or switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid so far plus still owed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefinanceForm</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation type="unfinished">
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation type="unfinished">
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the original loan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work out the balance and months left from the original loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add costs to the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefinanceStatementPanel</name>
    <message>
        <source>Original loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original term</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation type="unfinished">
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>First payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance is the one owed before the new loan&apos;s first payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScheduleTable</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Right-Handed</source>
        <translation>Rechtshänder</translation>
    </message>
    <message>
        <source>Left-Handed</source>
        <translation>Linkshänder</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Funktion vorschlagen</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>principal %1</source>
        <translation>Tilgung %1</translation>
    </message>
    <message>
        <source>interest %1</source>
        <translation>Zinsen %1</translation>
    </message>
    <message>
        <source>taxes %1</source>
        <translation>Steuern %1</translation>
    </message>
    <message>
        <source>balance %1</source>
        <translation>Restschuld %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>MMM, yyyy</source>
        <extracomment>The date format of a month and year: MMM the short month name, yyyy the year.</extracomment>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number.</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>ValueControl</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>ValueSpinControl</name>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
</context>
</TS>
