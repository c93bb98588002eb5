<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddToFavPopup</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>AffordDetailsPage</name>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Enter your income to see the highest price you can afford.</source>
        <translation>Entrez votre revenu pour voir le prix le plus élevé à votre portée.</translation>
    </message>
    <message>
        <source>Choose a term to see the highest price you can afford.</source>
        <translation>Choisissez une durée pour voir le prix le plus élevé à votre portée.</translation>
    </message>
    <message>
        <source>Your other debts of %1 a month already use up the %2 of income lenders allow for all debts, so no home payment fits.</source>
        <translation>Vos autres dettes de %1 par mois utilisent déjà les %2 du revenu que les prêteurs acceptent pour l’ensemble des dettes&#xa0;; il ne reste rien pour une mensualité hypothécaire.</translation>
    </message>
    <message>
        <source>With a housing limit of 0% of income, no home payment fits.</source>
        <translation>Avec une limite de logement de 0&#xa0;% du revenu, aucune mensualité hypothécaire n’est possible.</translation>
    </message>
    <message>
        <source>Property tax, insurance and HOA alone come to more than the %1 a month your income allows for housing.</source>
        <translation>Les taxes foncières, l’assurance et les frais de copropriété dépassent à eux seuls les %1 par mois que votre revenu permet pour le logement.</translation>
    </message>
    <message>
        <source>Limited by your other debts: %1 of income</source>
        <translation>Limité par vos autres dettes&#xa0;: %1 du revenu</translation>
    </message>
    <message>
        <source>Limited by housing costs: %1 of income</source>
        <translation>Limité par les frais de logement&#xa0;: %1 du revenu</translation>
    </message>
    <message>
        <source>Principal &amp; interest</source>
        <translation>Capital et intérêts</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Taxes foncières</translation>
    </message>
    <message>
        <source>Property insurance</source>
        <translation>Assurance habitation</translation>
    </message>
    <message>
        <source>HOA</source>
        <translation>Frais de copropriété</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Highest price %1. %2</source>
        <translation>Prix maximal %1. %2</translation>
    </message>
    <message>
        <source>Highest price</source>
        <translation>Prix maximal</translation>
    </message>
    <message>
        <source>Up to %1 a month for housing</source>
        <translation>Jusqu’à %1 par mois pour le logement</translation>
    </message>
    <message>
        <source>Use this price</source>
        <translation>Utiliser ce prix</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Highest price by rate</source>
        <translation>Prix maximal selon le taux</translation>
    </message>
    <message>
        <source>At %1: %2</source>
        <translation>À %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>AffordForm</name>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Income a year</source>
        <translation>Revenu annuel</translation>
    </message>
    <message>
        <source>Debts a month</source>
        <translation>Dettes par mois</translation>
    </message>
    <message>
        <source>Down payment&lt;br&gt;cash</source>
        <translation>Mise de fonds&lt;br&gt;comptant</translation>
    </message>
    <message>
        <source>Taxes&lt;br&gt;of price a year</source>
        <translation>Taxes&lt;br&gt;du prix par année</translation>
    </message>
    <message>
        <source>Insurance&lt;br&gt;a year</source>
        <translation>Assurance&lt;br&gt;par année</translation>
    </message>
    <message>
        <source>HOA&lt;br&gt;a month</source>
        <translation>Copropriété&lt;br&gt;par mois</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Housing&lt;br&gt;of income</source>
        <translation>Logement&lt;br&gt;du revenu</translation>
    </message>
    <message>
        <source>Housing and debts&lt;br&gt;of income</source>
        <translation>Logement et dettes&lt;br&gt;du revenu</translation>
    </message>
</context>
<context>
    <name>AffordabilityCalc</name>
    <message>
        <source>Income a year</source>
        <translation>Revenu annuel</translation>
    </message>
    <message>
        <source>Other debts a month</source>
        <translation>Autres dettes par mois</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Mise de fonds</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Taxes foncières</translation>
    </message>
    <message>
        <source>%1 of the price a year</source>
        <translation>%1 du prix par année</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>%1 a year</source>
        <translation>%1 par année</translation>
    </message>
    <message>
        <source>HOA</source>
        <translation>Frais de copropriété</translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation>%1 par mois</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Housing limit</source>
        <translation>Limite de logement</translation>
    </message>
    <message>
        <source>Housing and debts limit</source>
        <translation>Limite de logement et dettes</translation>
    </message>
    <message>
        <source>Highest price</source>
        <translation>Prix maximal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Principal &amp; interest</source>
        <translation>Capital et intérêts</translation>
    </message>
    <message>
        <source>Property insurance</source>
        <translation>Assurance habitation</translation>
    </message>
    <message>
        <source>Limited by</source>
        <translation>Limité par</translation>
    </message>
    <message>
        <source>Housing and debts, %1 of income</source>
        <translation>Logement et dettes, %1 du revenu</translation>
    </message>
    <message>
        <source>Housing, %1 of income</source>
        <translation>Logement, %1 du revenu</translation>
    </message>
    <message>
        <source>Affordability</source>
        <translation>Capacité d’achat</translation>
    </message>
</context>
<context>
    <name>ArmPanel</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>The rate does not change before the last payment</source>
        <translation>Le taux ne change pas avant la dernière mensualité</translation>
    </message>
    <message>
        <source>Payment from %1: %2; at most %3</source>
        <translation>Mensualité dès %1&#xa0;: %2&#xa0;; au plus %3</translation>
    </message>
    <message>
        <source>Adjustable rate</source>
        <translation>Taux variable</translation>
    </message>
    <message>
        <source>Fixed for</source>
        <translation>Fixe pendant</translation>
    </message>
    <message>
        <source>Then changes every</source>
        <translation>Puis change tous les</translation>
    </message>
    <message>
        <source>Index + margin</source>
        <translation>Indice + marge</translation>
    </message>
    <message>
        <source>First change at most</source>
        <translation>Premier changement max.</translation>
    </message>
    <message>
        <source>Later changes at most</source>
        <translation>Changements suivants max.</translation>
    </message>
    <message>
        <source>Rise over the loan at most</source>
        <translation>Hausse totale max.</translation>
    </message>
    <message>
        <source>Never below</source>
        <translation>Jamais sous</translation>
    </message>
    <message>
        <source>The index</source>
        <translation>L’indice</translation>
    </message>
    <message>
        <source>Stays as expected</source>
        <translation>Reste comme prévu</translation>
    </message>
    <message>
        <source>Rises all it may</source>
        <translation>Monte au maximum</translation>
    </message>
</context>
<context>
    <name>BaseCalc</name>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message numerus="yes">
        <source>The fixed years must lie between 0 and the term of %n year(s)</source>
        <translation>
            <numerusform>Les années fixes doivent être comprises entre 0 et la durée de %n&#xa0;an</numerusform>
            <numerusform>Les années fixes doivent être comprises entre 0 et la durée de %n&#xa0;ans</numerusform>
        </translation>
    </message>
    <message>
        <source>The rate changes every 1 to 120 months</source>
        <translation>Le taux change tous les 1 à 120&#xa0;mois</translation>
    </message>
    <message>
        <source>Rate fixed for</source>
        <translation>Taux fixe pendant</translation>
    </message>
    <message>
        <source>Then changes every</source>
        <translation>Puis change tous les</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Index + margin</source>
        <translation>Indice + marge</translation>
    </message>
    <message>
        <source>Rises all it may</source>
        <translation>Monte au maximum</translation>
    </message>
    <message>
        <source>Caps (first, later, life)</source>
        <translation>Plafonds (premier, suivants, total)</translation>
    </message>
    <message>
        <source>Never below</source>
        <translation>Jamais sous</translation>
    </message>
    <message>
        <source>Payments fall due monthly, twice a month, every two weeks or every week</source>
        <translation>Les paiements sont dus chaque mois, deux fois par mois, toutes les deux semaines ou chaque semaine</translation>
    </message>
    <message>
        <source>Interest is compounded with each payment or twice a year</source>
        <translation>Les intérêts sont capitalisés à chaque paiement ou deux fois par an</translation>
    </message>
    <message>
        <source>Twice a month</source>
        <translation>Deux fois par mois</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Every two weeks (accelerated)</source>
        <translation>Toutes les deux semaines (accéléré)</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Every week (accelerated)</source>
        <translation>Chaque semaine (accéléré)</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Paiements</translation>
    </message>
    <message>
        <source>Interest compounded</source>
        <translation>Intérêts capitalisés</translation>
    </message>
    <message>
        <source>Twice a year (Canada)</source>
        <translation>Deux fois par an (Canada)</translation>
    </message>
</context>
<context>
    <name>CalcPage</name>
    <message>
        <source>Your extra payments are included</source>
        <translation>Vos versements supplémentaires sont inclus</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>MORTGAGE</source>
        <translation>HYPOTHÈQUE</translation>
    </message>
    <message>
        <source>Home price</source>
        <translation>Prix d’achat</translation>
    </message>
    <message>
        <source>Downpayment&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</source>
        <translation>Mise de fonds&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Taxes&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</source>
        <translation>Taxes&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>LOAN</source>
        <translation>PRÊT</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Hypothèque</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>REFINANCE</source>
        <translation>REFINANCEMENT</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Refinancement</translation>
    </message>
    <message>
        <source>HOA&lt;br&gt;a month</source>
        <translation>Copropriété&lt;br&gt;par mois</translation>
    </message>
    <message>
        <source>AFFORD</source>
        <translation>BUDGET</translation>
    </message>
    <message>
        <source>How much home</source>
        <translation>Capacité d’achat</translation>
    </message>
</context>
<context>
    <name>ChangeFavPopup</name>
    <message>
        <source>Change favorite</source>
        <translation>Modifier le favori</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Extra payments</source>
        <translation>Versements supplémentaires</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intérêts économisés</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Montant financé</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Without PMI</source>
        <translation>Sans PMI</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Date de remboursement</translation>
    </message>
    <message>
        <source>PMI months</source>
        <translation>Mois de PMI</translation>
    </message>
    <message>
        <source>%1/mo</source>
        <translation>%1/mois</translation>
    </message>
    <message>
        <source>%1/yr</source>
        <translation>%1/an</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 once</source>
        <translation>%1 une fois</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (lowest)</source>
        <translation>%1 (le plus bas)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Balance over the years</source>
        <translation>Solde au fil des ans</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Graphique du solde</translation>
    </message>
    <message>
        <source>Year 0</source>
        <translation>Année 0</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Année %1</translation>
    </message>
    <message numerus="yes">
        <source>Balance of %1 from %2 to %3 over %n year(s)</source>
        <translation>
            <numerusform>Solde de %1 de %2 à %3 sur %n an</numerusform>
            <numerusform>Solde de %1 de %2 à %3 sur %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Mensualité la plus élevée</translation>
    </message>
    <message numerus="yes">
        <source>After %n year(s), up to %1</source>
        <translation>
            <numerusform>Après %n&#xa0;an, jusqu’à %1</numerusform>
            <numerusform>Après %n&#xa0;ans, jusqu’à %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lowest</source>
        <translation>%1 le plus bas</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Économie mensuelle</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Seuil de rentabilité</translation>
    </message>
    <message>
        <source>Saving over the loan</source>
        <translation>Économie totale</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Highest price</source>
        <translation>Prix maximal</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Chaque paiement</translation>
    </message>
    <message>
        <source>%1 twice a month</source>
        <translation>%1 deux fois par mois</translation>
    </message>
    <message>
        <source>%1 every two weeks</source>
        <translation>%1 toutes les deux semaines</translation>
    </message>
    <message>
        <source>%1 every week</source>
        <translation>%1 chaque semaine</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Home</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Carte de crédit</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Études</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>Moto</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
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
        <translation>Par mois</translation>
    </message>
    <message>
        <source>Show by year</source>
        <translation>Par année</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Amortization</source>
        <translation>Échéancier</translation>
    </message>
</context>
<context>
    <name>DateSelectCombo</name>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>DetailsView</name>
    <message numerus="yes">
        <source>Yearly principal, interest and taxes, balance from %1 to %2 over %n year(s)</source>
        <translation>
            <numerusform>Capital, intérêts et taxes par année, solde de %1 à %2 sur %n an</numerusform>
            <numerusform>Capital, intérêts et taxes par année, solde de %1 à %2 sur %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yearly principal and interest, balance from %1 to %2 over %n year(s)</source>
        <translation>
            <numerusform>Capital et intérêts par année, solde de %1 à %2 sur %n an</numerusform>
            <numerusform>Capital et intérêts par année, solde de %1 à %2 sur %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Date de remboursement</translation>
    </message>
    <message>
        <source>Payoff chart</source>
        <translation>Graphique du remboursement</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; already exists in %2. Do you want to replace it?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; existe déjà dans %2. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <translation>%1 enregistré dans %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; could not be saved in %2.&lt;br&gt;&lt;br&gt;%3</source>
        <translation>Impossible d’enregistrer &lt;b&gt;%1&lt;/b&gt; dans %2.&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>The table is on the clipboard.</source>
        <translation>Le tableau est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Remplacer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>The file was not saved</source>
        <translation>Le fichier n’a pas été enregistré</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>There is no calculation to save.</source>
        <translation>Aucun calcul à enregistrer.</translation>
    </message>
    <message>
        <source>Only files on this computer can be written.</source>
        <translation>Seuls les fichiers de cet ordinateur peuvent être écrits.</translation>
    </message>
</context>
<context>
    <name>ExtraPaymentsPanel</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Paid off %1</source>
        <translation>Remboursé en %1</translation>
    </message>
    <message>
        <source>The one-time payment is before the first payment</source>
        <translation>Le versement unique précède la première mensualité</translation>
    </message>
    <message>
        <source>%1 sooner</source>
        <translation>%1 plus tôt</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 d’intérêts en moins</translation>
    </message>
    <message>
        <source>%1 — no saving</source>
        <translation>%1 — aucune économie</translation>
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
        <translation>Versements supplémentaires</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>One time in</source>
        <translation>Une fois en</translation>
    </message>
    <message>
        <source>Payment falls to %1</source>
        <translation>La mensualité baisse à %1</translation>
    </message>
    <message>
        <source>%1 — %2 less interest</source>
        <translation>%1 — %2 d’intérêts en moins</translation>
    </message>
    <message>
        <source>Pay off sooner</source>
        <translation>Rembourser plus tôt</translation>
    </message>
    <message>
        <source>Lower my payment</source>
        <translation>Baisser ma mensualité</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Adjustable</source>
        <translation>Variable</translation>
    </message>
</context>
<context>
    <name>FavoriteEditor</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FavoritesList</name>
    <message>
        <source>Compare up to four</source>
        <translation>Comparez-en jusqu’à quatre</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Favorites list is empty</source>
        <translation>La liste des favoris est vide</translation>
    </message>
    <message>
        <source>Switch to calculator</source>
        <translation>Aller à la calculatrice</translation>
    </message>
    <message numerus="yes">
        <source>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n year(s) &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/mo</source>
        <translation>
            <numerusform>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n&#xa0;an &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/mois</numerusform>
            <numerusform>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n&#xa0;ans &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/mois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>%1 (mortgage)</source>
        <translation>%1 (hypothèque)</translation>
    </message>
    <message>
        <source>%1 (loan)</source>
        <translation>%1 (prêt)</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Choose 2 to 4 favorites to compare</source>
        <translation>Choisissez de 2 à 4 favoris à comparer</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Do you want to remove this calculation from favorites?</source>
        <translation>Voulez-vous retirer ce calcul des favoris&#xa0;?</translation>
    </message>
    <message>
        <source>%1 (refinance)</source>
        <translation>%1 (refinancement)</translation>
    </message>
    <message>
        <source>%1 (affordability)</source>
        <translation>%1 (capacité d’achat)</translation>
    </message>
</context>
<context>
    <name>InfoPanelHeader</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Mortgage</source>
        <translation>Hypothèque</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Refinancement</translation>
    </message>
    <message>
        <source>Affordability</source>
        <translation>Capacité d’achat</translation>
    </message>
</context>
<context>
    <name>LoanCalc</name>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total de %n versement</numerusform>
            <numerusform>Total de %n versements</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Date de remboursement</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>LoanDetailsPage</name>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total de %n versement</numerusform>
            <numerusform>Total de %n versements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Could not check for updates</source>
        <translation>Impossible de vérifier les mises à jour</translation>
    </message>
    <message>
        <source>The update service did not answer.</source>
        <translation>Le service de mise à jour n’a pas répondu.</translation>
    </message>
    <message>
        <source>The update service answered with error %1.</source>
        <translation>Le service de mise à jour a répondu par l’erreur %1.</translation>
    </message>
    <message>
        <source>The update service gave an answer that could not be read.</source>
        <translation>La réponse du service de mise à jour est illisible.</translation>
    </message>
    <message>
        <source>The download address it offered is not a web address.</source>
        <translation>L’adresse de téléchargement proposée n’est pas une adresse web.</translation>
    </message>
    <message>
        <source>Newer version not found. The latest version is %1.</source>
        <translation>Aucune version plus récente. La dernière version est la %1.</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Rechercher une nouvelle version</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Mortgage rates</source>
        <translation>Taux hypothécaires</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Found a new version %1</source>
        <translation>Nouvelle version disponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Whats new:&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;Do you want to proceed downloading a new version ?</source>
        <translation>&lt;b&gt;Nouveautés&#xa0;:&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;Voulez-vous télécharger la nouvelle version&#xa0;?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Could not open a web browser</source>
        <translation>Impossible d’ouvrir un navigateur web</translation>
    </message>
    <message>
        <source>To download the new version, open this address in a web browser:</source>
        <translation>Pour télécharger la nouvelle version, ouvrez cette adresse dans un navigateur web&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>MortgageCalc</name>
    <message>
        <source>Home price</source>
        <translation>Prix d’achat</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Mise de fonds</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Taxes foncières</translation>
    </message>
    <message>
        <source>%1 a year</source>
        <translation>%1 par année</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Monthly payment until %1</source>
        <translation>Mensualité jusqu’en %1</translation>
    </message>
    <message>
        <source>Monthly payment after %1</source>
        <translation>Mensualité après %1</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total de %n versement</numerusform>
            <numerusform>Total de %n versements</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Property insurance</source>
        <translation>Assurance habitation</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Date de remboursement</translation>
    </message>
    <message>
        <source>PMI ends</source>
        <translation>Fin de la PMI</translation>
    </message>
    <message>
        <source>No PMI</source>
        <translation>Sans PMI</translation>
    </message>
    <message>
        <source>With the last payment</source>
        <translation>Avec le dernier versement</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Après %1</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Hypothèque</translation>
    </message>
    <message>
        <source>HOA</source>
        <translation>Frais de copropriété</translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation>%1 par mois</translation>
    </message>
</context>
<context>
    <name>MortgageDetailsPage</name>
    <message>
        <source>Principal &amp; interest</source>
        <translation>Capital et intérêts</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Taxes foncières</translation>
    </message>
    <message>
        <source>Property insurance</source>
        <translation>Assurance habitation</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Jusqu’en %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Après %1</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total de %n versement</numerusform>
            <numerusform>Total de %n versements</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>HOA</source>
        <translation>Frais de copropriété</translation>
    </message>
</context>
<context>
    <name>OfferDelegate</name>
    <message>
        <source>%1, APR %2%, rate %3%, $%4 a month</source>
        <translation>%1, TAEG %2&#xa0;%, taux %3&#xa0;%, %4&#xa0;$ par mois</translation>
    </message>
    <message>
        <source>Fees $%1</source>
        <translation>Frais %1&#xa0;$</translation>
    </message>
    <message>
        <source>points %1</source>
        <translation>points %1</translation>
    </message>
    <message>
        <source>lock %1 days</source>
        <translation>taux garanti %1&#xa0;jours</translation>
    </message>
    <message>
        <source>caps %1</source>
        <translation>plafonds %1</translation>
    </message>
    <message>
        <source>cost %1: %2</source>
        <translation>coût %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cheaper than %1 until year %2</source>
        <translation>moins cher que %1 jusqu’à l’année %2</translation>
    </message>
    <message>
        <source>/month</source>
        <translation>/mois</translation>
    </message>
    <message>
        <source>APR: </source>
        <translation>TAEG&#xa0;: </translation>
    </message>
    <message>
        <source>Rate: </source>
        <translation>Taux&#xa0;: </translation>
    </message>
    <message>
        <source>Fees: </source>
        <translation>Frais&#xa0;: </translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Points&#xa0;: </translation>
    </message>
    <message>
        <source>Lock: </source>
        <translation>Taux garanti&#xa0;: </translation>
    </message>
    <message>
        <source> days</source>
        <translation>&#xa0;jours</translation>
    </message>
    <message>
        <source>Caps: %1</source>
        <translation>Plafonds&#xa0;: %1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Open the offer of %1 in the calculator</source>
        <translation>Ouvrir l’offre de %1 dans la calculatrice</translation>
    </message>
    <message>
        <source>Cost %1: </source>
        <translation>Coût %1&#xa0;: </translation>
    </message>
</context>
<context>
    <name>PageTab</name>
    <message>
        <source>Tab</source>
        <translation>Onglet</translation>
    </message>
</context>
<context>
    <name>PaymentFrequencyPanel</name>
    <message>
        <source>%1 twice a month (%2 a month)</source>
        <translation>%1 deux fois par mois (%2 par mois)</translation>
    </message>
    <message>
        <source>%1 every two weeks (%2 a month)</source>
        <translation>%1 toutes les deux semaines (%2 par mois)</translation>
    </message>
    <message>
        <source>%1 every week (%2 a month)</source>
        <translation>%1 chaque semaine (%2 par mois)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid off %1 sooner, %2 less interest</source>
        <translation>Remboursé %1 plus tôt, %2 d’intérêts en moins</translation>
    </message>
</context>
<context>
    <name>PaymentFrequencyRows</name>
    <message>
        <source>Payments</source>
        <translation>Paiements</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Twice a month</source>
        <translation>Deux fois par mois</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Every two weeks (accelerated)</source>
        <translation>Toutes les deux semaines (accéléré)</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Every week (accelerated)</source>
        <translation>Chaque semaine (accéléré)</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Interest compounded</source>
        <translation>Intérêts capitalisés</translation>
    </message>
    <message>
        <source>With each payment</source>
        <translation>À chaque paiement</translation>
    </message>
    <message>
        <source>Twice a year (Canada)</source>
        <translation>Deux fois par an (Canada)</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>Extra every month</source>
        <translation>Versement supplémentaire mensuel</translation>
    </message>
    <message>
        <source>Extra every year</source>
        <translation>Versement supplémentaire annuel</translation>
    </message>
    <message>
        <source>One-time extra</source>
        <translation>Versement supplémentaire unique</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Interest saved by extras</source>
        <translation>Intérêts économisés grâce aux versements</translation>
    </message>
    <message>
        <source>The document could not be drawn.</source>
        <translation>Impossible de produire le document.</translation>
    </message>
    <message>
        <source>Exported on %1</source>
        <translation>Exporté le %1</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Date de remboursement</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>%1: payment schedule by month</source>
        <translation>%1&#xa0;: tableau d’amortissement mensuel</translation>
    </message>
    <message>
        <source>%1: payment schedule by year</source>
        <translation>%1&#xa0;: tableau d’amortissement annuel</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>MMM, yyyy</source>
        <extracomment>The date format of a month and year: MMM the short month name, yyyy the year.</extracomment>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>The date format of a whole date: MMMM the month&apos;s name, d the day, yyyy the year.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Versements supplémentaires</translation>
    </message>
    <message>
        <source>Lower the payment</source>
        <translation>Baisser la mensualité</translation>
    </message>
    <message>
        <source>Payment from %1</source>
        <translation>Mensualité dès %1</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Mensualité la plus élevée</translation>
    </message>
    <message>
        <source>Highest rate</source>
        <translation>Taux le plus élevé</translation>
    </message>
    <message>
        <source>Payment at the end</source>
        <translation>Mensualité à la fin</translation>
    </message>
    <message>
        <source>%1: payment schedule by payment</source>
        <translation>%1 : échéancier par paiement</translation>
    </message>
</context>
<context>
    <name>PostalCodeLookup</name>
    <message>
        <source>Can&apos;t obtain postal code.
Check your internet connection.</source>
        <translation>Impossible d’obtenir le code postal.
Vérifiez votre connexion Internet.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
</context>
<context>
    <name>RateSpinControl</name>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
</context>
<context>
    <name>RatesCostBar</name>
    <message>
        <source>3 years</source>
        <translation>3&#xa0;ans</translation>
    </message>
    <message>
        <source>5 years</source>
        <translation>5&#xa0;ans</translation>
    </message>
    <message>
        <source>7 years</source>
        <translation>7&#xa0;ans</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10&#xa0;ans</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15&#xa0;ans</translation>
    </message>
    <message>
        <source>the full term</source>
        <translation>toute la durée</translation>
    </message>
    <message>
        <source>over %1 years</source>
        <translation>sur %1&#xa0;ans</translation>
    </message>
    <message>
        <source>over the full term</source>
        <translation>sur toute la durée</translation>
    </message>
    <message>
        <source>Keep the loan for</source>
        <translation>Garder le prêt</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Coût %1</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Trier par %1</translation>
    </message>
</context>
<context>
    <name>RatesForm</name>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>30 year fixed</source>
        <translation>Fixe 30 ans</translation>
    </message>
    <message>
        <source>20 year fixed</source>
        <translation>Fixe 20 ans</translation>
    </message>
    <message>
        <source>15 year fixed</source>
        <translation>Fixe 15 ans</translation>
    </message>
    <message>
        <source>10 year fixed</source>
        <translation>Fixe 10 ans</translation>
    </message>
    <message>
        <source>5/1 ARM</source>
        <translation>Variable 5/1</translation>
    </message>
    <message>
        <source>7/1 ARM</source>
        <translation>Variable 7/1</translation>
    </message>
    <message>
        <source>3/1 ARM</source>
        <translation>Variable 3/1</translation>
    </message>
    <message>
        <source>Percent down</source>
        <translation>Mise de fonds en %</translation>
    </message>
    <message>
        <source>Credit score</source>
        <translation>Cote de crédit</translation>
    </message>
    <message>
        <source>Product type</source>
        <translation>Type de produit</translation>
    </message>
    <message>
        <source>Loan amount required</source>
        <translation>Le montant du prêt est requis</translation>
    </message>
    <message>
        <source>The loan amount less the down payment must lie between %1 and %2</source>
        <translation>Le montant du prêt moins la mise de fonds doit se situer entre %1 et %2</translation>
    </message>
    <message>
        <source>ZIP code required</source>
        <translation>Le code postal est requis</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Search Mortgage Rates</source>
        <translation>Rechercher des taux</translation>
    </message>
</context>
<context>
    <name>RatesModel</name>
    <message>
        <source>No reply within %1 ms</source>
        <translation>Aucune réponse en %1&#xa0;ms</translation>
    </message>
    <message>
        <source>Unexpected HTTP status %1 %2</source>
        <translation>Statut HTTP inattendu %1 %2</translation>
    </message>
    <message>
        <source>Reply parsing error</source>
        <translation>Erreur de lecture de la réponse</translation>
    </message>
    <message>
        <source>Error in server reply</source>
        <translation>Erreur dans la réponse du serveur</translation>
    </message>
</context>
<context>
    <name>RatesPage</name>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Write to %1 about a quote or a lender</source>
        <translation>Écrire à %1 au sujet d’une offre ou d’un prêteur</translation>
    </message>
    <message>
        <source>Read the criteria of the survey by %1</source>
        <translation>Lire les critères de l’enquête de %1</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>cliquez ici</translation>
    </message>
    <message>
        <source>Many lenders quote rates on their own web sites that differ from the rates they post on %1. To receive the %2 rate, tell the lender that you are a customer of %3. If a quote is inaccurate or you are not satisfied with a lender, please %4.&lt;br&gt;The rates were collected by %5 on the dates shown and may change without notice. Your rate, APR and terms depend on your credit and on how your loan differs from the loan %6 used for its quotes. For the criteria of the survey, %7. Quotes come from banks, thrifts and brokers, some of which paid for a link to their own web site.</source>
        <translation>De nombreux prêteurs affichent sur leur propre site des taux différents de ceux qu’ils publient sur %1. Pour obtenir le taux de %2, dites au prêteur que vous êtes client de %3. Si une offre est inexacte ou si un prêteur ne vous donne pas satisfaction, %4.&lt;br&gt;Les taux ont été recueillis par %5 aux dates indiquées et peuvent changer sans préavis. Votre taux, votre TAEG et vos conditions dépendent de votre crédit et de ce qui distingue votre prêt de celui que %6 a utilisé pour ses offres. Pour les critères de l’enquête, %7. Les offres proviennent de banques, de caisses d’épargne et de courtiers, dont certains ont payé pour un lien vers leur propre site.</translation>
    </message>
    <message>
        <source>Cost over N years: points (as money on the loan) + fees + the interest of the first 12 × N payments; an ARM pays its start rate for the fixed years, then the index plus margin as far as its caps allow.</source>
        <translation>Coût sur N&#xa0;ans&#xa0;: points (en argent sur le prêt) + frais + intérêts des 12&#xa0;×&#xa0;N premières mensualités&#xa0;; un prêt à taux variable paie son taux initial pendant les années fixes, puis l’indice plus la marge, dans la limite de ses plafonds.</translation>
    </message>
    <message>
        <source>You must ensure that form is filled properly</source>
        <translation>Vérifiez que le formulaire est correctement rempli</translation>
    </message>
    <message>
        <source>Can&apos;t retrieve mortgage rates</source>
        <translation>Impossible d’obtenir les taux hypothécaires</translation>
    </message>
    <message>
        <source>Check your internet connection</source>
        <translation>Vérifiez votre connexion Internet</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Offres</translation>
    </message>
    <message>
        <source>Click Search Mortgage Rates button</source>
        <translation>Cliquez sur le bouton Rechercher des taux</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Show less of the notice</source>
        <translation>Afficher moins de l’avis</translation>
    </message>
    <message>
        <source>Show the whole notice</source>
        <translation>Afficher l’avis en entier</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo de %1</translation>
    </message>
    <message>
        <source>Opens the site of the provider of the rates</source>
        <translation>Ouvre le site du fournisseur des taux</translation>
    </message>
</context>
<context>
    <name>RatesTab</name>
    <message>
        <source>PURCHASE</source>
        <translation>ACHAT</translation>
    </message>
    <message>
        <source>REFINANCE</source>
        <translation>REFINANCEMENT</translation>
    </message>
</context>
<context>
    <name>RefinanceCalc</name>
    <message>
        <source>Some figures are not numbers</source>
        <translation>Certaines valeurs ne sont pas des nombres</translation>
    </message>
    <message>
        <source>Enter the balance of your current loan</source>
        <translation>Entrez le solde de votre prêt actuel</translation>
    </message>
    <message>
        <source>Enter the months left on your current loan</source>
        <translation>Entrez le nombre de mois restants de votre prêt actuel</translation>
    </message>
    <message>
        <source>A loan may run from 1 month to 100 years</source>
        <translation>Un prêt peut durer de 1&#xa0;mois à 100&#xa0;ans</translation>
    </message>
    <message>
        <source>Costs, points and cash out cannot be negative</source>
        <translation>Les frais, les points et le montant retiré ne peuvent pas être négatifs</translation>
    </message>
    <message>
        <source>Points must be less than 100</source>
        <translation>Les points doivent être inférieurs à 100</translation>
    </message>
    <message>
        <source>The costs are larger than the new loan</source>
        <translation>Les frais dépassent le nouveau prêt</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Solde actuel</translation>
    </message>
    <message>
        <source>Current rate</source>
        <translation>Taux actuel</translation>
    </message>
    <message>
        <source>Months left</source>
        <translation>Mois restants</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Frais de clôture</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>Montant retiré</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Added to the loan</source>
        <translation>Ajoutés au prêt</translation>
    </message>
    <message>
        <source>Paid in cash</source>
        <translation>Payés comptant</translation>
    </message>
    <message>
        <source>Years kept</source>
        <translation>Garder pendant</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot be worked out</source>
        <translation>Calcul impossible</translation>
    </message>
    <message numerus="yes">
        <source>Pays back its costs in %n month(s) (%1)</source>
        <translation>
            <numerusform>Frais récupérés en %n&#xa0;mois (%1)</numerusform>
            <numerusform>Frais récupérés en %n&#xa0;mois (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Never pays back its costs</source>
        <translation>Les frais ne sont jamais récupérés</translation>
    </message>
    <message>
        <source>Current payment</source>
        <translation>Mensualité actuelle</translation>
    </message>
    <message>
        <source>New payment</source>
        <translation>Nouvelle mensualité</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Économie mensuelle</translation>
    </message>
    <message>
        <source>Monthly increase</source>
        <translation>Hausse mensuelle</translation>
    </message>
    <message>
        <source>New loan</source>
        <translation>Nouveau prêt</translation>
    </message>
    <message>
        <source>Paid at closing</source>
        <translation>Payé à la clôture</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Seuil de rentabilité</translation>
    </message>
    <message numerus="yes">
        <source>Saved over %n year(s)</source>
        <translation>
            <numerusform>Économie sur %n&#xa0;an</numerusform>
            <numerusform>Économie sur %n&#xa0;ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over %n year(s)</source>
        <translation>
            <numerusform>Perte sur %n&#xa0;an</numerusform>
            <numerusform>Perte sur %n&#xa0;ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved over the whole loan</source>
        <translation>Économie sur toute la durée</translation>
    </message>
    <message>
        <source>Lost over the whole loan</source>
        <translation>Perte sur toute la durée</translation>
    </message>
    <message>
        <source>Interest left on the current loan</source>
        <translation>Intérêts restants du prêt actuel</translation>
    </message>
    <message>
        <source>Interest of the new loan</source>
        <translation>Intérêts du nouveau prêt</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Date de remboursement</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Refinancement</translation>
    </message>
</context>
<context>
    <name>RefinanceCostChart</name>
    <message>
        <source>Keep or switch chart</source>
        <translation>Graphique garder ou refinancer</translation>
    </message>
    <message numerus="yes">
        <source>Keeping and switching over %n year(s); switching is ahead from year %1</source>
        <translation>
            <numerusform>Garder ou refinancer sur %n&#xa0;an&#xa0;; refinancer devient avantageux dès l’année %1</numerusform>
            <numerusform>Garder ou refinancer sur %n&#xa0;ans&#xa0;; refinancer devient avantageux dès l’année %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keeping and switching over %n year(s); switching is never ahead</source>
        <translation>
            <numerusform>Garder ou refinancer sur %n&#xa0;an&#xa0;; refinancer n’est jamais avantageux</numerusform>
            <numerusform>Garder ou refinancer sur %n&#xa0;ans&#xa0;; refinancer n’est jamais avantageux</numerusform>
        </translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Seuil de rentabilité</translation>
    </message>
    <message>
        <source>Year 0</source>
        <translation>Année 0</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>Keep the current loan</source>
        <translation>Garder le prêt actuel</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Refinancer</translation>
    </message>
</context>
<context>
    <name>RefinanceDetailsPage</name>
    <message>
        <source>Never pays back its costs</source>
        <translation>Les frais ne sont jamais récupérés</translation>
    </message>
    <message numerus="yes">
        <source>Pays back its costs in %n month(s) (%1)</source>
        <translation>
            <numerusform>Frais récupérés en %n&#xa0;mois (%1)</numerusform>
            <numerusform>Frais récupérés en %n&#xa0;mois (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>The new payment saves nothing each month</source>
        <translation>La nouvelle mensualité n’économise rien chaque mois</translation>
    </message>
    <message>
        <source>Nothing to pay back at closing</source>
        <translation>Rien à payer à la clôture</translation>
    </message>
    <message numerus="yes">
        <source>The monthly saving repays the closing payment in %n month(s)</source>
        <translation>
            <numerusform>L’économie mensuelle rembourse le paiement à la clôture en %n&#xa0;mois</numerusform>
            <numerusform>L’économie mensuelle rembourse le paiement à la clôture en %n&#xa0;mois</numerusform>
        </translation>
    </message>
    <message>
        <source>New monthly payment</source>
        <translation>Nouvelle mensualité</translation>
    </message>
    <message>
        <source>Current payment</source>
        <translation>Mensualité actuelle</translation>
    </message>
    <message>
        <source>New payment</source>
        <translation>Nouvelle mensualité</translation>
    </message>
    <message>
        <source>Monthly increase</source>
        <translation>Hausse mensuelle</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Économie mensuelle</translation>
    </message>
    <message numerus="yes">
        <source>Saved over %n year(s)</source>
        <translation>
            <numerusform>Économie sur %n&#xa0;an</numerusform>
            <numerusform>Économie sur %n&#xa0;ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over %n year(s)</source>
        <translation>
            <numerusform>Perte sur %n&#xa0;an</numerusform>
            <numerusform>Perte sur %n&#xa0;ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved over the whole loan</source>
        <translation>Économie sur toute la durée</translation>
    </message>
    <message>
        <source>Lost over the whole loan</source>
        <translation>Perte sur toute la durée</translation>
    </message>
    <message>
        <source>Keep or switch</source>
        <translation>Garder ou refinancer</translation>
    </message>
    <message>
        <source>Paid so far plus still owed</source>
        <translation>Payé à ce jour plus le solde dû</translation>
    </message>
</context>
<context>
    <name>RefinanceForm</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Solde actuel</translation>
    </message>
    <message>
        <source>Current rate</source>
        <translation>Taux actuel</translation>
    </message>
    <message>
        <source>Months left</source>
        <translation>Mois restants</translation>
    </message>
    <message>
        <source>From the original loan…</source>
        <translation>À partir du prêt initial…</translation>
    </message>
    <message>
        <source>Work out the balance and months left from the original loan</source>
        <translation>Calculer le solde et les mois restants à partir du prêt initial</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nouveau taux</translation>
    </message>
    <message>
        <source>New term</source>
        <translation>Nouvelle durée</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Frais de clôture</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>Montant retiré</translation>
    </message>
    <message>
        <source>Add costs to the loan</source>
        <translation>Ajouter les frais au prêt</translation>
    </message>
    <message>
        <source>Years kept</source>
        <translation>Garder pendant</translation>
    </message>
</context>
<context>
    <name>RefinanceStatementPanel</name>
    <message>
        <source>Original loan</source>
        <translation>Prêt initial</translation>
    </message>
    <message>
        <source>Original amount</source>
        <translation>Montant initial</translation>
    </message>
    <message>
        <source>Original rate</source>
        <translation>Taux initial</translation>
    </message>
    <message>
        <source>Original term</source>
        <translation>Durée initiale</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Première mensualité</translation>
    </message>
    <message>
        <source>The balance is the one owed before the new loan&apos;s first payment.</source>
        <translation>Le solde est celui dû avant la première mensualité du nouveau prêt.</translation>
    </message>
    <message>
        <source>Fill in</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScheduleTable</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>HOA</source>
        <translation>Copropriété</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Latéralité</translation>
    </message>
    <message>
        <source>Right-Handed</source>
        <translation>Droitier</translation>
    </message>
    <message>
        <source>Left-Handed</source>
        <translation>Gaucher</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Suggérer une fonction</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>ShareSpinControl</name>
    <message>
        <source>A limit is a share of income: from 0% to 100%.</source>
        <translation>Une limite est une part du revenu&#xa0;: de 0&#xa0;% à 100&#xa0;%.</translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>principal %1</source>
        <translation>capital %1</translation>
    </message>
    <message>
        <source>interest %1</source>
        <translation>intérêts %1</translation>
    </message>
    <message>
        <source>taxes %1</source>
        <translation>taxes %1</translation>
    </message>
    <message>
        <source>balance %1</source>
        <translation>solde %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Tableau d’amortissement</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
</context>
<context>
    <name>TermSpinControl</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>ValueControl</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>ValueSpinControl</name>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuer %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Augmenter %1</translation>
    </message>
</context>
</TS>
