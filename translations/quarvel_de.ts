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
    <name>AffordDetailsPage</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Enter your income to see the highest price you can afford.</source>
        <translation>Geben Sie Ihr Einkommen ein, um den höchsten Kaufpreis zu sehen, den Sie sich leisten können.</translation>
    </message>
    <message>
        <source>Choose a term to see the highest price you can afford.</source>
        <translation>Wählen Sie eine Laufzeit, um den höchsten Kaufpreis zu sehen, den Sie sich leisten können.</translation>
    </message>
    <message>
        <source>Your other debts of %1 a month already use up the %2 of income lenders allow for all debts, so no home payment fits.</source>
        <translation>Ihre sonstigen Schulden von %1 im Monat schöpfen die %2 des Einkommens, die Kreditgeber für alle Schulden zulassen, bereits aus; für eine Rate bleibt nichts übrig.</translation>
    </message>
    <message>
        <source>With a housing limit of 0% of income, no home payment fits.</source>
        <translation>Bei einer Wohnkostengrenze von 0 % des Einkommens ist keine Rate möglich.</translation>
    </message>
    <message>
        <source>Property tax, insurance and HOA alone come to more than the %1 a month your income allows for housing.</source>
        <translation>Grundsteuer, Versicherung und Hausgeld allein übersteigen schon die %1 im Monat, die Ihr Einkommen für das Wohnen zulässt.</translation>
    </message>
    <message>
        <source>Limited by your other debts: %1 of income</source>
        <translation>Begrenzt durch Ihre sonstigen Schulden: %1 des Einkommens</translation>
    </message>
    <message>
        <source>Limited by housing costs: %1 of income</source>
        <translation>Begrenzt durch die Wohnkosten: %1 des Einkommens</translation>
    </message>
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
        <source>HOA</source>
        <translation>Hausgeld</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Highest price %1. %2</source>
        <translation>Höchster Kaufpreis %1. %2</translation>
    </message>
    <message>
        <source>Highest price</source>
        <translation>Höchster Kaufpreis</translation>
    </message>
    <message>
        <source>Up to %1 a month for housing</source>
        <translation>Bis zu %1 im Monat für das Wohnen</translation>
    </message>
    <message>
        <source>Use this price</source>
        <translation>Diesen Preis übernehmen</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Highest price by rate</source>
        <translation>Höchster Kaufpreis je Zinssatz</translation>
    </message>
    <message>
        <source>At %1: %2</source>
        <translation>Bei %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
</context>
<context>
    <name>AffordForm</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Income a year</source>
        <translation>Jahreseinkommen</translation>
    </message>
    <message>
        <source>Debts a month</source>
        <translation>Schulden im Monat</translation>
    </message>
    <message>
        <source>Down payment&lt;br&gt;cash</source>
        <translation>Verfügbares&lt;br&gt;Eigenkapital</translation>
    </message>
    <message>
        <source>Taxes&lt;br&gt;of price a year</source>
        <translation>Steuern&lt;br&gt;vom Preis/Jahr</translation>
    </message>
    <message>
        <source>Insurance&lt;br&gt;a year</source>
        <translation>Versicherung&lt;br&gt;pro Jahr</translation>
    </message>
    <message>
        <source>HOA&lt;br&gt;a month</source>
        <translation>Hausgeld&lt;br&gt;pro Monat</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Housing&lt;br&gt;of income</source>
        <translation>Wohnkosten&lt;br&gt;vom Einkommen</translation>
    </message>
    <message>
        <source>Housing and debts&lt;br&gt;of income</source>
        <translation>Wohnkosten + Schulden&lt;br&gt;vom Einkommen</translation>
    </message>
</context>
<context>
    <name>AffordabilityCalc</name>
    <message>
        <source>Income a year</source>
        <translation>Jahreseinkommen</translation>
    </message>
    <message>
        <source>Other debts a month</source>
        <translation>Sonstige Schulden im Monat</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Eigenkapital</translation>
    </message>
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
        <source>Property tax</source>
        <translation>Grundsteuer</translation>
    </message>
    <message>
        <source>%1 of the price a year</source>
        <translation>%1 des Kaufpreises pro Jahr</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>%1 a year</source>
        <translation>%1 pro Jahr</translation>
    </message>
    <message>
        <source>HOA</source>
        <translation>Hausgeld</translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation>%1 pro Monat</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Housing limit</source>
        <translation>Wohnkostengrenze</translation>
    </message>
    <message>
        <source>Housing and debts limit</source>
        <translation>Grenze für Wohnkosten und Schulden</translation>
    </message>
    <message>
        <source>Highest price</source>
        <translation>Höchster Kaufpreis</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Principal &amp; interest</source>
        <translation>Tilgung und Zinsen</translation>
    </message>
    <message>
        <source>Property insurance</source>
        <translation>Gebäudeversicherung</translation>
    </message>
    <message>
        <source>Limited by</source>
        <translation>Begrenzt durch</translation>
    </message>
    <message>
        <source>Housing and debts, %1 of income</source>
        <translation>Wohnkosten und Schulden, %1 des Einkommens</translation>
    </message>
    <message>
        <source>Housing, %1 of income</source>
        <translation>Wohnkosten, %1 des Einkommens</translation>
    </message>
    <message>
        <source>Affordability</source>
        <translation>Kaufbudget</translation>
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
    <message>
        <source>Payments fall due monthly, twice a month, every two weeks or every week</source>
        <translation>Zahlungen sind monatlich, zweimal im Monat, alle zwei Wochen oder jede Woche fällig</translation>
    </message>
    <message>
        <source>Interest is compounded with each payment or twice a year</source>
        <translation>Zinsen werden mit jeder Zahlung oder zweimal im Jahr verrechnet</translation>
    </message>
    <message>
        <source>Twice a month</source>
        <translation>Zweimal im Monat</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Every two weeks (accelerated)</source>
        <translation>Alle zwei Wochen (beschleunigt)</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Every week (accelerated)</source>
        <translation>Jede Woche (beschleunigt)</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Interest compounded</source>
        <translation>Zinsen verrechnet</translation>
    </message>
    <message>
        <source>Twice a year (Canada)</source>
        <translation>Zweimal im Jahr (Kanada)</translation>
    </message>
</context>
<context>
    <name>CalcPage</name>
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
        <translation>UMSCHULDUNG</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Umschuldung</translation>
    </message>
    <message>
        <source>HOA&lt;br&gt;a month</source>
        <translation>Hausgeld&lt;br&gt;pro Monat</translation>
    </message>
    <message>
        <source>AFFORD</source>
        <translation>BUDGET</translation>
    </message>
    <message>
        <source>How much home</source>
        <translation>Kaufbudget</translation>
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
        <translation>Monatliche Ersparnis</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Amortisation</translation>
    </message>
    <message>
        <source>Saving over the loan</source>
        <translation>Ersparnis gesamt</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Highest price</source>
        <translation>Höchster Kaufpreis</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Jede Zahlung</translation>
    </message>
    <message>
        <source>%1 twice a month</source>
        <translation>%1 zweimal im Monat</translation>
    </message>
    <message>
        <source>%1 every two weeks</source>
        <translation>%1 alle zwei Wochen</translation>
    </message>
    <message>
        <source>%1 every week</source>
        <translation>%1 jede Woche</translation>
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
        <translation>%1 (Umschuldung)</translation>
    </message>
    <message>
        <source>%1 (affordability)</source>
        <translation>%1 (Kaufbudget)</translation>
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
        <translation>Umschuldung</translation>
    </message>
    <message>
        <source>Affordability</source>
        <translation>Kaufbudget</translation>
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
    <message>
        <source>HOA</source>
        <translation>Hausgeld</translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation>%1 pro Monat</translation>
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
    <message>
        <source>HOA</source>
        <translation>Hausgeld</translation>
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
    <name>PaymentFrequencyPanel</name>
    <message>
        <source>%1 twice a month (%2 a month)</source>
        <translation>%1 zweimal im Monat (%2 im Monat)</translation>
    </message>
    <message>
        <source>%1 every two weeks (%2 a month)</source>
        <translation>%1 alle zwei Wochen (%2 im Monat)</translation>
    </message>
    <message>
        <source>%1 every week (%2 a month)</source>
        <translation>%1 jede Woche (%2 im Monat)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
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
        <source>Paid off %1 sooner, %2 less interest</source>
        <translation>%1 früher abbezahlt, %2 weniger Zinsen</translation>
    </message>
</context>
<context>
    <name>PaymentFrequencyRows</name>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Twice a month</source>
        <translation>Zweimal im Monat</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Every two weeks (accelerated)</source>
        <translation>Alle zwei Wochen (beschleunigt)</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Every week (accelerated)</source>
        <translation>Jede Woche (beschleunigt)</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Interest compounded</source>
        <translation>Zinsen verrechnet</translation>
    </message>
    <message>
        <source>With each payment</source>
        <translation>Mit jeder Zahlung</translation>
    </message>
    <message>
        <source>Twice a year (Canada)</source>
        <translation>Zweimal im Jahr (Kanada)</translation>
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
    <message>
        <source>%1: payment schedule by payment</source>
        <translation>%1: Tilgungsplan nach Zahlung</translation>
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
        <translation>Einige Angaben sind keine Zahlen</translation>
    </message>
    <message>
        <source>Enter the balance of your current loan</source>
        <translation>Geben Sie die Restschuld Ihres aktuellen Kredits ein</translation>
    </message>
    <message>
        <source>Enter the months left on your current loan</source>
        <translation>Geben Sie die Restlaufzeit Ihres aktuellen Kredits in Monaten ein</translation>
    </message>
    <message>
        <source>A loan may run from 1 month to 100 years</source>
        <translation>Ein Kredit kann zwischen 1 Monat und 100 Jahren laufen</translation>
    </message>
    <message>
        <source>Costs, points and cash out cannot be negative</source>
        <translation>Kosten, Punkte und Auszahlung dürfen nicht negativ sein</translation>
    </message>
    <message>
        <source>Points must be less than 100</source>
        <translation>Die Punkte müssen unter 100 liegen</translation>
    </message>
    <message>
        <source>The costs are larger than the new loan</source>
        <translation>Die Kosten übersteigen den neuen Kredit</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Aktuelle Restschuld</translation>
    </message>
    <message>
        <source>Current rate</source>
        <translation>Aktueller Zinssatz</translation>
    </message>
    <message>
        <source>Months left</source>
        <translation>Restmonate</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Abschlusskosten</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>Auszahlung</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Added to the loan</source>
        <translation>Mitfinanziert</translation>
    </message>
    <message>
        <source>Paid in cash</source>
        <translation>Bar bezahlt</translation>
    </message>
    <message>
        <source>Years kept</source>
        <translation>Haltedauer</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot be worked out</source>
        <translation>Nicht berechenbar</translation>
    </message>
    <message numerus="yes">
        <source>Pays back its costs in %n month(s) (%1)</source>
        <translation>
            <numerusform>Kosten amortisiert nach %n Monat (%1)</numerusform>
            <numerusform>Kosten amortisiert nach %n Monaten (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Never pays back its costs</source>
        <translation>Kosten amortisieren sich nie</translation>
    </message>
    <message>
        <source>Current payment</source>
        <translation>Aktuelle Rate</translation>
    </message>
    <message>
        <source>New payment</source>
        <translation>Neue Rate</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Monatliche Ersparnis</translation>
    </message>
    <message>
        <source>Monthly increase</source>
        <translation>Monatliche Mehrkosten</translation>
    </message>
    <message>
        <source>New loan</source>
        <translation>Neuer Kredit</translation>
    </message>
    <message>
        <source>Paid at closing</source>
        <translation>Bei Abschluss gezahlt</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Amortisation</translation>
    </message>
    <message numerus="yes">
        <source>Saved over %n year(s)</source>
        <translation>
            <numerusform>Ersparnis über %n Jahr</numerusform>
            <numerusform>Ersparnis über %n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over %n year(s)</source>
        <translation>
            <numerusform>Verlust über %n Jahr</numerusform>
            <numerusform>Verlust über %n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved over the whole loan</source>
        <translation>Ersparnis über die gesamte Laufzeit</translation>
    </message>
    <message>
        <source>Lost over the whole loan</source>
        <translation>Verlust über die gesamte Laufzeit</translation>
    </message>
    <message>
        <source>Interest left on the current loan</source>
        <translation>Restliche Zinsen des aktuellen Kredits</translation>
    </message>
    <message>
        <source>Interest of the new loan</source>
        <translation>Zinsen des neuen Kredits</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Umschuldung</translation>
    </message>
</context>
<context>
    <name>RefinanceCostChart</name>
    <message>
        <source>Keep or switch chart</source>
        <translation>Diagramm Behalten oder Umschulden</translation>
    </message>
    <message numerus="yes">
        <source>Keeping and switching over %n year(s); switching is ahead from year %1</source>
        <translation>
            <numerusform>Behalten und Umschulden über %n Jahr; Umschulden lohnt sich ab Jahr %1</numerusform>
            <numerusform>Behalten und Umschulden über %n Jahre; Umschulden lohnt sich ab Jahr %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keeping and switching over %n year(s); switching is never ahead</source>
        <translation>
            <numerusform>Behalten und Umschulden über %n Jahr; Umschulden lohnt sich nie</numerusform>
            <numerusform>Behalten und Umschulden über %n Jahre; Umschulden lohnt sich nie</numerusform>
        </translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Amortisation</translation>
    </message>
    <message>
        <source>Year 0</source>
        <translation>Jahr 0</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>Keep the current loan</source>
        <translation>Aktuellen Kredit behalten</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Umschulden</translation>
    </message>
</context>
<context>
    <name>RefinanceDetailsPage</name>
    <message>
        <source>Never pays back its costs</source>
        <translation>Kosten amortisieren sich nie</translation>
    </message>
    <message numerus="yes">
        <source>Pays back its costs in %n month(s) (%1)</source>
        <translation>
            <numerusform>Kosten amortisiert nach %n Monat (%1)</numerusform>
            <numerusform>Kosten amortisiert nach %n Monaten (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>The new payment saves nothing each month</source>
        <translation>Die neue Rate spart monatlich nichts</translation>
    </message>
    <message>
        <source>Nothing to pay back at closing</source>
        <translation>Bei Abschluss ist nichts zu zahlen</translation>
    </message>
    <message numerus="yes">
        <source>The monthly saving repays the closing payment in %n month(s)</source>
        <translation>
            <numerusform>Die monatliche Ersparnis deckt die Zahlung bei Abschluss in %n Monat</numerusform>
            <numerusform>Die monatliche Ersparnis deckt die Zahlung bei Abschluss in %n Monaten</numerusform>
        </translation>
    </message>
    <message>
        <source>New monthly payment</source>
        <translation>Neue monatliche Rate</translation>
    </message>
    <message>
        <source>Current payment</source>
        <translation>Aktuelle Rate</translation>
    </message>
    <message>
        <source>New payment</source>
        <translation>Neue Rate</translation>
    </message>
    <message>
        <source>Monthly increase</source>
        <translation>Monatliche Mehrkosten</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Monatliche Ersparnis</translation>
    </message>
    <message numerus="yes">
        <source>Saved over %n year(s)</source>
        <translation>
            <numerusform>Ersparnis über %n Jahr</numerusform>
            <numerusform>Ersparnis über %n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over %n year(s)</source>
        <translation>
            <numerusform>Verlust über %n Jahr</numerusform>
            <numerusform>Verlust über %n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved over the whole loan</source>
        <translation>Ersparnis über die gesamte Laufzeit</translation>
    </message>
    <message>
        <source>Lost over the whole loan</source>
        <translation>Verlust über die gesamte Laufzeit</translation>
    </message>
    <message>
        <source>Keep or switch</source>
        <translation>Behalten oder umschulden</translation>
    </message>
    <message>
        <source>Paid so far plus still owed</source>
        <translation>Bisher gezahlt plus Restschuld</translation>
    </message>
</context>
<context>
    <name>RefinanceForm</name>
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
        <source>Current balance</source>
        <translation>Aktuelle Restschuld</translation>
    </message>
    <message>
        <source>Current rate</source>
        <translation>Aktueller Zinssatz</translation>
    </message>
    <message>
        <source>Months left</source>
        <translation>Restmonate</translation>
    </message>
    <message>
        <source>From the original loan…</source>
        <translation>Aus dem ursprünglichen Kredit…</translation>
    </message>
    <message>
        <source>Work out the balance and months left from the original loan</source>
        <translation>Restschuld und Restmonate aus dem ursprünglichen Kredit berechnen</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Neuer Zinssatz</translation>
    </message>
    <message>
        <source>New term</source>
        <translation>Neue Laufzeit</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Abschlusskosten</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>Auszahlung</translation>
    </message>
    <message>
        <source>Add costs to the loan</source>
        <translation>Kosten mitfinanzieren</translation>
    </message>
    <message>
        <source>Years kept</source>
        <translation>Haltedauer</translation>
    </message>
</context>
<context>
    <name>RefinanceStatementPanel</name>
    <message>
        <source>Original loan</source>
        <translation>Ursprünglicher Kredit</translation>
    </message>
    <message>
        <source>Original amount</source>
        <translation>Ursprünglicher Betrag</translation>
    </message>
    <message>
        <source>Original rate</source>
        <translation>Ursprünglicher Zinssatz</translation>
    </message>
    <message>
        <source>Original term</source>
        <translation>Ursprüngliche Laufzeit</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>The balance is the one owed before the new loan&apos;s first payment.</source>
        <translation>Die Restschuld ist der Betrag, der vor der ersten Rate des neuen Kredits noch offen ist.</translation>
    </message>
    <message>
        <source>Fill in</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <message>
        <source>HOA</source>
        <translation>Hausgeld</translation>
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
    <name>ShareSpinControl</name>
    <message>
        <source>A limit is a share of income: from 0% to 100%.</source>
        <translation>Eine Grenze ist ein Anteil am Einkommen: von 0 % bis 100 %.</translation>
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
    <name>TermSpinControl</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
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
