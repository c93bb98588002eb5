<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AffordabilityCalc</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArmPanel</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BaseCalc</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The fixed years must lie between 0 and the term of %n year(s)</source>
        <translation>
            <numerusform>The fixed years must lie between 0 and the term of %n year</numerusform>
            <numerusform>The fixed years must lie between 0 and the term of %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Balance of %1 from %2 to %3 over %n year(s)</source>
        <translation>
            <numerusform>Balance of %1 from %2 to %3 over %n year</numerusform>
            <numerusform>Balance of %1 from %2 to %3 over %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %n year(s), up to %1</source>
        <translation>
            <numerusform>After %n year, up to %1</numerusform>
            <numerusform>After %n years, up to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailsView</name>
    <message numerus="yes">
        <source>Yearly principal, interest and taxes, balance from %1 to %2 over %n year(s)</source>
        <translation>
            <numerusform>Yearly principal, interest and taxes, balance from %1 to %2 over %n year</numerusform>
            <numerusform>Yearly principal, interest and taxes, balance from %1 to %2 over %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yearly principal and interest, balance from %1 to %2 over %n year(s)</source>
        <translation>
            <numerusform>Yearly principal and interest, balance from %1 to %2 over %n year</numerusform>
            <numerusform>Yearly principal and interest, balance from %1 to %2 over %n years</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtraPaymentsPanel</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FavoritesList</name>
    <message numerus="yes">
        <source>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n year(s) &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/mo</source>
        <translation>
            <numerusform>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n year &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/mo</numerusform>
            <numerusform>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n years &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/mo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoanCalc</name>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total of %n payment</numerusform>
            <numerusform>Total of %n payments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoanDetailsPage</name>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total of %n payment</numerusform>
            <numerusform>Total of %n payments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MortgageCalc</name>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total of %n payment</numerusform>
            <numerusform>Total of %n payments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MortgageDetailsPage</name>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total of %n payment</numerusform>
            <numerusform>Total of %n payments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaymentFrequencyPanel</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefinanceCalc</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pays back its costs in %n month(s) (%1)</source>
        <translation>
            <numerusform>Pays back its costs in %n month (%1)</numerusform>
            <numerusform>Pays back its costs in %n months (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved over %n year(s)</source>
        <translation>
            <numerusform>Saved over %n year</numerusform>
            <numerusform>Saved over %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over %n year(s)</source>
        <translation>
            <numerusform>Lost over %n year</numerusform>
            <numerusform>Lost over %n years</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefinanceCostChart</name>
    <message numerus="yes">
        <source>Keeping and switching over %n year(s); switching is ahead from year %1</source>
        <translation>
            <numerusform>Keeping and switching over %n year; switching is ahead from year %1</numerusform>
            <numerusform>Keeping and switching over %n years; switching is ahead from year %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keeping and switching over %n year(s); switching is never ahead</source>
        <translation>
            <numerusform>Keeping and switching over %n year; switching is never ahead</numerusform>
            <numerusform>Keeping and switching over %n years; switching is never ahead</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefinanceDetailsPage</name>
    <message numerus="yes">
        <source>Pays back its costs in %n month(s) (%1)</source>
        <translation>
            <numerusform>Pays back its costs in %n month (%1)</numerusform>
            <numerusform>Pays back its costs in %n months (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The monthly saving repays the closing payment in %n month(s)</source>
        <translation>
            <numerusform>The monthly saving repays the closing payment in %n month</numerusform>
            <numerusform>The monthly saving repays the closing payment in %n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved over %n year(s)</source>
        <translation>
            <numerusform>Saved over %n year</numerusform>
            <numerusform>Saved over %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over %n year(s)</source>
        <translation>
            <numerusform>Lost over %n year</numerusform>
            <numerusform>Lost over %n years</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefinanceForm</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefinanceStatementPanel</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TermSpinControl</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
</context>
</TS>
