<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddToFavPopup</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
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
        <translation>Ingrese sus ingresos para ver el precio más alto que puede pagar.</translation>
    </message>
    <message>
        <source>Choose a term to see the highest price you can afford.</source>
        <translation>Elija un plazo para ver el precio más alto que puede pagar.</translation>
    </message>
    <message>
        <source>Your other debts of %1 a month already use up the %2 of income lenders allow for all debts, so no home payment fits.</source>
        <translation>Sus otras deudas de %1 al mes ya ocupan el %2 de los ingresos que los prestamistas permiten para todas las deudas, así que no queda margen para un pago de vivienda.</translation>
    </message>
    <message>
        <source>With a housing limit of 0% of income, no home payment fits.</source>
        <translation>Con un límite de vivienda del 0 % de los ingresos, no queda margen para un pago de vivienda.</translation>
    </message>
    <message>
        <source>Property tax, insurance and HOA alone come to more than the %1 a month your income allows for housing.</source>
        <translation>Solo el impuesto a la propiedad, el seguro y la cuota de HOA ya superan los %1 al mes que sus ingresos permiten para vivienda.</translation>
    </message>
    <message>
        <source>Limited by your other debts: %1 of income</source>
        <translation>Limitado por sus otras deudas: %1 de los ingresos</translation>
    </message>
    <message>
        <source>Limited by housing costs: %1 of income</source>
        <translation>Limitado por los costos de vivienda: %1 de los ingresos</translation>
    </message>
    <message>
        <source>Principal &amp; interest</source>
        <translation>Capital e intereses</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Impuesto a la propiedad</translation>
    </message>
    <message>
        <source>Property insurance</source>
        <translation>Seguro de vivienda</translation>
    </message>
    <message>
        <source>HOA</source>
        <translation>Cuota de HOA</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Highest price %1. %2</source>
        <translation>Precio máximo %1. %2</translation>
    </message>
    <message>
        <source>Highest price</source>
        <translation>Precio máximo</translation>
    </message>
    <message>
        <source>Up to %1 a month for housing</source>
        <translation>Hasta %1 al mes para vivienda</translation>
    </message>
    <message>
        <source>Use this price</source>
        <translation>Usar este precio</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message>
        <source>Highest price by rate</source>
        <translation>Precio máximo según la tasa</translation>
    </message>
    <message>
        <source>At %1: %2</source>
        <translation>Al %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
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
        <translation>Ingresos anuales</translation>
    </message>
    <message>
        <source>Debts a month</source>
        <translation>Deudas al mes</translation>
    </message>
    <message>
        <source>Down payment&lt;br&gt;cash</source>
        <translation>Pago inicial&lt;br&gt;en efectivo</translation>
    </message>
    <message>
        <source>Taxes&lt;br&gt;of price a year</source>
        <translation>Impuestos&lt;br&gt;del precio al año</translation>
    </message>
    <message>
        <source>Insurance&lt;br&gt;a year</source>
        <translation>Seguro&lt;br&gt;al año</translation>
    </message>
    <message>
        <source>HOA&lt;br&gt;a month</source>
        <translation>HOA&lt;br&gt;al mes</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Housing&lt;br&gt;of income</source>
        <translation>Vivienda&lt;br&gt;de los ingresos</translation>
    </message>
    <message>
        <source>Housing and debts&lt;br&gt;of income</source>
        <translation>Vivienda y deudas&lt;br&gt;de los ingresos</translation>
    </message>
</context>
<context>
    <name>AffordabilityCalc</name>
    <message>
        <source>Income a year</source>
        <translation>Ingresos anuales</translation>
    </message>
    <message>
        <source>Other debts a month</source>
        <translation>Otras deudas al mes</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Pago inicial</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Impuesto a la propiedad</translation>
    </message>
    <message>
        <source>%1 of the price a year</source>
        <translation>%1 del precio al año</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>%1 a year</source>
        <translation>%1 al año</translation>
    </message>
    <message>
        <source>HOA</source>
        <translation>Cuota de HOA</translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation>%1 al mes</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Housing limit</source>
        <translation>Límite de vivienda</translation>
    </message>
    <message>
        <source>Housing and debts limit</source>
        <translation>Límite de vivienda y deudas</translation>
    </message>
    <message>
        <source>Highest price</source>
        <translation>Precio máximo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message>
        <source>Principal &amp; interest</source>
        <translation>Capital e intereses</translation>
    </message>
    <message>
        <source>Property insurance</source>
        <translation>Seguro de vivienda</translation>
    </message>
    <message>
        <source>Limited by</source>
        <translation>Limitado por</translation>
    </message>
    <message>
        <source>Housing and debts, %1 of income</source>
        <translation>Vivienda y deudas, %1 de los ingresos</translation>
    </message>
    <message>
        <source>Housing, %1 of income</source>
        <translation>Vivienda, %1 de los ingresos</translation>
    </message>
    <message>
        <source>Affordability</source>
        <translation>Capacidad de compra</translation>
    </message>
</context>
<context>
    <name>ArmPanel</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>The rate does not change before the last payment</source>
        <translation>La tasa no cambia antes del último pago</translation>
    </message>
    <message>
        <source>Payment from %1: %2; at most %3</source>
        <translation>Pago desde %1: %2; como máximo %3</translation>
    </message>
    <message>
        <source>Adjustable rate</source>
        <translation>Tasa ajustable</translation>
    </message>
    <message>
        <source>Fixed for</source>
        <translation>Fija durante</translation>
    </message>
    <message>
        <source>Then changes every</source>
        <translation>Luego cambia cada</translation>
    </message>
    <message>
        <source>Index + margin</source>
        <translation>Índice + margen</translation>
    </message>
    <message>
        <source>First change at most</source>
        <translation>Primer cambio, máx.</translation>
    </message>
    <message>
        <source>Later changes at most</source>
        <translation>Cambios siguientes, máx.</translation>
    </message>
    <message>
        <source>Rise over the loan at most</source>
        <translation>Alza total, máx.</translation>
    </message>
    <message>
        <source>Never below</source>
        <translation>Nunca por debajo de</translation>
    </message>
    <message>
        <source>The index</source>
        <translation>El índice</translation>
    </message>
    <message>
        <source>Stays as expected</source>
        <translation>Se mantiene como se prevé</translation>
    </message>
    <message>
        <source>Rises all it may</source>
        <translation>Sube todo lo posible</translation>
    </message>
</context>
<context>
    <name>BaseCalc</name>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message numerus="yes">
        <source>The fixed years must lie between 0 and the term of %n year(s)</source>
        <translation>
            <numerusform>Los años fijos deben estar entre 0 y el plazo de %n año</numerusform>
            <numerusform>Los años fijos deben estar entre 0 y el plazo de %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>The rate changes every 1 to 120 months</source>
        <translation>La tasa cambia cada 1 a 120 meses</translation>
    </message>
    <message>
        <source>Rate fixed for</source>
        <translation>Tasa fija durante</translation>
    </message>
    <message>
        <source>Then changes every</source>
        <translation>Luego cambia cada</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Index + margin</source>
        <translation>Índice + margen</translation>
    </message>
    <message>
        <source>Rises all it may</source>
        <translation>Sube todo lo posible</translation>
    </message>
    <message>
        <source>Caps (first, later, life)</source>
        <translation>Límites (primero, siguientes, total)</translation>
    </message>
    <message>
        <source>Never below</source>
        <translation>Nunca por debajo de</translation>
    </message>
    <message>
        <source>Payments fall due monthly, twice a month, every two weeks or every week</source>
        <translation>Los pagos vencen cada mes, dos veces al mes, cada dos semanas o cada semana</translation>
    </message>
    <message>
        <source>Interest is compounded with each payment or twice a year</source>
        <translation>El interés se capitaliza con cada pago o dos veces al año</translation>
    </message>
    <message>
        <source>Twice a month</source>
        <translation>Dos veces al mes</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Every two weeks (accelerated)</source>
        <translation>Cada dos semanas (acelerado)</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every week (accelerated)</source>
        <translation>Cada semana (acelerado)</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Interest compounded</source>
        <translation>Interés capitalizado</translation>
    </message>
    <message>
        <source>Twice a year (Canada)</source>
        <translation>Dos veces al año (Canadá)</translation>
    </message>
</context>
<context>
    <name>CalcPage</name>
    <message>
        <source>Your extra payments are included</source>
        <translation>Sus pagos adicionales están incluidos</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>MORTGAGE</source>
        <translation>HIPOTECA</translation>
    </message>
    <message>
        <source>Home price</source>
        <translation>Precio de la vivienda</translation>
    </message>
    <message>
        <source>Downpayment&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</source>
        <translation>Pago inicial&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Taxes&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</source>
        <translation>Impuestos&lt;br&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>LOAN</source>
        <translation>PRÉSTAMO</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Hipoteca</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>REFINANCE</source>
        <translation>REFINANCIACIÓN</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Refinanciación</translation>
    </message>
    <message>
        <source>HOA&lt;br&gt;a month</source>
        <translation>HOA&lt;br&gt;al mes</translation>
    </message>
    <message>
        <source>AFFORD</source>
        <translation>PRESUPUESTO</translation>
    </message>
    <message>
        <source>How much home</source>
        <translation>Capacidad de compra</translation>
    </message>
</context>
<context>
    <name>ChangeFavPopup</name>
    <message>
        <source>Change favorite</source>
        <translation>Modificar favorito</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modificar</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Extra payments</source>
        <translation>Pagos adicionales</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intereses ahorrados</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Monto financiado</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message>
        <source>Without PMI</source>
        <translation>Sin PMI</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Intereses totales</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Fecha de pago final</translation>
    </message>
    <message>
        <source>PMI months</source>
        <translation>Meses con PMI</translation>
    </message>
    <message>
        <source>%1/mo</source>
        <translation>%1/mes</translation>
    </message>
    <message>
        <source>%1/yr</source>
        <translation>%1/año</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 once</source>
        <translation>%1 una vez</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (lowest)</source>
        <translation>%1 (el más bajo)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Balance over the years</source>
        <translation>Saldo a lo largo de los años</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Gráfico del saldo</translation>
    </message>
    <message>
        <source>Year 0</source>
        <translation>Año 0</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
    </message>
    <message numerus="yes">
        <source>Balance of %1 from %2 to %3 over %n year(s)</source>
        <translation>
            <numerusform>Saldo de %1 de %2 a %3 en %n año</numerusform>
            <numerusform>Saldo de %1 de %2 a %3 en %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Cambios de tasa</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Pago más alto</translation>
    </message>
    <message numerus="yes">
        <source>After %n year(s), up to %1</source>
        <translation>
            <numerusform>Después de %n año, hasta %1</numerusform>
            <numerusform>Después de %n años, hasta %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lowest</source>
        <translation>%1 el más bajo</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Ahorro mensual</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Punto de equilibrio</translation>
    </message>
    <message>
        <source>Saving over the loan</source>
        <translation>Ahorro total</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Highest price</source>
        <translation>Precio máximo</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Cada pago</translation>
    </message>
    <message>
        <source>%1 twice a month</source>
        <translation>%1 dos veces al mes</translation>
    </message>
    <message>
        <source>%1 every two weeks</source>
        <translation>%1 cada dos semanas</translation>
    </message>
    <message>
        <source>%1 every week</source>
        <translation>%1 cada semana</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Home</source>
        <translation>Vivienda</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Tarjeta de crédito</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Estudios</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>Moto</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Yate</translation>
    </message>
</context>
<context>
    <name>DateModeSelector</name>
    <message>
        <source>Show by month</source>
        <translation>Por meses</translation>
    </message>
    <message>
        <source>Show by year</source>
        <translation>Por años</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Amortization</source>
        <translation>Amortización</translation>
    </message>
</context>
<context>
    <name>DateSelectCombo</name>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
</context>
<context>
    <name>DetailsView</name>
    <message numerus="yes">
        <source>Yearly principal, interest and taxes, balance from %1 to %2 over %n year(s)</source>
        <translation>
            <numerusform>Capital, intereses e impuestos anuales; saldo de %1 a %2 en %n año</numerusform>
            <numerusform>Capital, intereses e impuestos anuales; saldo de %1 a %2 en %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yearly principal and interest, balance from %1 to %2 over %n year(s)</source>
        <translation>
            <numerusform>Capital e intereses anuales; saldo de %1 a %2 en %n año</numerusform>
            <numerusform>Capital e intereses anuales; saldo de %1 a %2 en %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Fecha de pago final</translation>
    </message>
    <message>
        <source>Payoff chart</source>
        <translation>Gráfico de amortización</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; already exists in %2. Do you want to replace it?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; ya existe en %2. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <translation>%1 guardado en %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; could not be saved in %2.&lt;br&gt;&lt;br&gt;%3</source>
        <translation>No se pudo guardar &lt;b&gt;%1&lt;/b&gt; en %2.&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>The table is on the clipboard.</source>
        <translation>La tabla está en el portapapeles.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copiar la tabla</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>¿Reemplazar el archivo?</translation>
    </message>
    <message>
        <source>The file was not saved</source>
        <translation>No se guardó el archivo</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>There is no calculation to save.</source>
        <translation>No hay ningún cálculo que guardar.</translation>
    </message>
    <message>
        <source>Only files on this computer can be written.</source>
        <translation>Solo se pueden escribir archivos de este equipo.</translation>
    </message>
</context>
<context>
    <name>ExtraPaymentsPanel</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Paid off %1</source>
        <translation>Liquidado en %1</translation>
    </message>
    <message>
        <source>The one-time payment is before the first payment</source>
        <translation>El pago único es anterior al primer pago</translation>
    </message>
    <message>
        <source>%1 sooner</source>
        <translation>%1 antes</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 menos de intereses</translation>
    </message>
    <message>
        <source>%1 — no saving</source>
        <translation>%1 — sin ahorro</translation>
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
        <translation>Pagos adicionales</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>One time in</source>
        <translation>Una vez en</translation>
    </message>
    <message>
        <source>Payment falls to %1</source>
        <translation>El pago baja a %1</translation>
    </message>
    <message>
        <source>%1 — %2 less interest</source>
        <translation>%1 — %2 menos de intereses</translation>
    </message>
    <message>
        <source>Pay off sooner</source>
        <translation>Liquidar antes</translation>
    </message>
    <message>
        <source>Lower my payment</source>
        <translation>Bajar mi pago</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fija</translation>
    </message>
    <message>
        <source>Adjustable</source>
        <translation>Ajustable</translation>
    </message>
</context>
<context>
    <name>FavoriteEditor</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FavoritesList</name>
    <message>
        <source>Compare up to four</source>
        <translation>Compare hasta cuatro</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Favorites list is empty</source>
        <translation>La lista de favoritos está vacía</translation>
    </message>
    <message>
        <source>Switch to calculator</source>
        <translation>Ir a la calculadora</translation>
    </message>
    <message numerus="yes">
        <source>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n year(s) &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/mo</source>
        <translation>
            <numerusform>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n año &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/mes</numerusform>
            <numerusform>%1 &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %n años &lt;span style=&quot;color:%3&quot;&gt;/&lt;/span&gt; %2/mes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>%1 (mortgage)</source>
        <translation>%1 (hipoteca)</translation>
    </message>
    <message>
        <source>%1 (loan)</source>
        <translation>%1 (préstamo)</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>Choose 2 to 4 favorites to compare</source>
        <translation>Elija de 2 a 4 favoritos para comparar</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Do you want to remove this calculation from favorites?</source>
        <translation>¿Desea quitar este cálculo de favoritos?</translation>
    </message>
    <message>
        <source>%1 (refinance)</source>
        <translation>%1 (refinanciación)</translation>
    </message>
    <message>
        <source>%1 (affordability)</source>
        <translation>%1 (capacidad de compra)</translation>
    </message>
</context>
<context>
    <name>InfoPanelHeader</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Mortgage</source>
        <translation>Hipoteca</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Refinanciación</translation>
    </message>
    <message>
        <source>Affordability</source>
        <translation>Capacidad de compra</translation>
    </message>
</context>
<context>
    <name>LoanCalc</name>
    <message>
        <source>Loan amount</source>
        <translation>Monto del préstamo</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total de %n pago</numerusform>
            <numerusform>Total de %n pagos</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Fecha de pago final</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
</context>
<context>
    <name>LoanDetailsPage</name>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total de %n pago</numerusform>
            <numerusform>Total de %n pagos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Could not check for updates</source>
        <translation>No se pudo buscar actualizaciones</translation>
    </message>
    <message>
        <source>The update service did not answer.</source>
        <translation>El servicio de actualizaciones no respondió.</translation>
    </message>
    <message>
        <source>The update service answered with error %1.</source>
        <translation>El servicio de actualizaciones respondió con el error %1.</translation>
    </message>
    <message>
        <source>The update service gave an answer that could not be read.</source>
        <translation>La respuesta del servicio de actualizaciones no se pudo leer.</translation>
    </message>
    <message>
        <source>The download address it offered is not a web address.</source>
        <translation>La dirección de descarga que ofreció no es una dirección web.</translation>
    </message>
    <message>
        <source>Newer version not found. The latest version is %1.</source>
        <translation>No hay ninguna versión más reciente. La última versión es la %1.</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Buscar una nueva versión</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Mortgage rates</source>
        <translation>Tasas hipotecarias</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Found a new version %1</source>
        <translation>Hay una nueva versión: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Whats new:&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;Do you want to proceed downloading a new version ?</source>
        <translation>&lt;b&gt;Novedades:&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;¿Desea descargar la nueva versión?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Could not open a web browser</source>
        <translation>No se pudo abrir un navegador web</translation>
    </message>
    <message>
        <source>To download the new version, open this address in a web browser:</source>
        <translation>Para descargar la nueva versión, abra esta dirección en un navegador web:</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MortgageCalc</name>
    <message>
        <source>Home price</source>
        <translation>Precio de la vivienda</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Pago inicial</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Impuesto a la propiedad</translation>
    </message>
    <message>
        <source>%1 a year</source>
        <translation>%1 al año</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Monthly payment until %1</source>
        <translation>Pago mensual hasta %1</translation>
    </message>
    <message>
        <source>Monthly payment after %1</source>
        <translation>Pago mensual después de %1</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total de %n pago</numerusform>
            <numerusform>Total de %n pagos</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Property insurance</source>
        <translation>Seguro de vivienda</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Fecha de pago final</translation>
    </message>
    <message>
        <source>PMI ends</source>
        <translation>Fin del PMI</translation>
    </message>
    <message>
        <source>No PMI</source>
        <translation>Sin PMI</translation>
    </message>
    <message>
        <source>With the last payment</source>
        <translation>Con el último pago</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Después de %1</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Hipoteca</translation>
    </message>
    <message>
        <source>HOA</source>
        <translation>Cuota de HOA</translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation>%1 al mes</translation>
    </message>
</context>
<context>
    <name>MortgageDetailsPage</name>
    <message>
        <source>Principal &amp; interest</source>
        <translation>Capital e intereses</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Impuesto a la propiedad</translation>
    </message>
    <message>
        <source>Property insurance</source>
        <translation>Seguro de vivienda</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Hasta %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Después de %1</translation>
    </message>
    <message numerus="yes">
        <source>Total of %n payment(s)</source>
        <translation>
            <numerusform>Total de %n pago</numerusform>
            <numerusform>Total de %n pagos</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>HOA</source>
        <translation>Cuota de HOA</translation>
    </message>
</context>
<context>
    <name>OfferDelegate</name>
    <message>
        <source>%1, APR %2%, rate %3%, $%4 a month</source>
        <translation>%1, APR %2 %, tasa %3 %, $%4 al mes</translation>
    </message>
    <message>
        <source>Fees $%1</source>
        <translation>Comisiones $%1</translation>
    </message>
    <message>
        <source>points %1</source>
        <translation>puntos %1</translation>
    </message>
    <message>
        <source>lock %1 days</source>
        <translation>tasa garantizada %1 días</translation>
    </message>
    <message>
        <source>caps %1</source>
        <translation>límites %1</translation>
    </message>
    <message>
        <source>cost %1: %2</source>
        <translation>costo %1: %2</translation>
    </message>
    <message>
        <source>cheaper than %1 until year %2</source>
        <translation>más barato que %1 hasta el año %2</translation>
    </message>
    <message>
        <source>/month</source>
        <translation>/mes</translation>
    </message>
    <message>
        <source>APR: </source>
        <translation>APR: </translation>
    </message>
    <message>
        <source>Rate: </source>
        <translation>Tasa: </translation>
    </message>
    <message>
        <source>Fees: </source>
        <translation>Comisiones: </translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Puntos: </translation>
    </message>
    <message>
        <source>Lock: </source>
        <translation>Tasa garantizada: </translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Caps: %1</source>
        <translation>Límites: %1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Open the offer of %1 in the calculator</source>
        <translation>Abrir la oferta de %1 en la calculadora</translation>
    </message>
    <message>
        <source>Cost %1: </source>
        <translation>Costo %1: </translation>
    </message>
</context>
<context>
    <name>PageTab</name>
    <message>
        <source>Tab</source>
        <translation>Pestaña</translation>
    </message>
</context>
<context>
    <name>PaymentFrequencyPanel</name>
    <message>
        <source>%1 twice a month (%2 a month)</source>
        <translation>%1 dos veces al mes (%2 al mes)</translation>
    </message>
    <message>
        <source>%1 every two weeks (%2 a month)</source>
        <translation>%1 cada dos semanas (%2 al mes)</translation>
    </message>
    <message>
        <source>%1 every week (%2 a month)</source>
        <translation>%1 cada semana (%2 al mes)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid off %1 sooner, %2 less interest</source>
        <translation>Pagado %1 antes, %2 menos de interés</translation>
    </message>
</context>
<context>
    <name>PaymentFrequencyRows</name>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Twice a month</source>
        <translation>Dos veces al mes</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Every two weeks (accelerated)</source>
        <translation>Cada dos semanas (acelerado)</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every week (accelerated)</source>
        <translation>Cada semana (acelerado)</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Interest compounded</source>
        <translation>Interés capitalizado</translation>
    </message>
    <message>
        <source>With each payment</source>
        <translation>Con cada pago</translation>
    </message>
    <message>
        <source>Twice a year (Canada)</source>
        <translation>Dos veces al año (Canadá)</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>Extra every month</source>
        <translation>Pago adicional mensual</translation>
    </message>
    <message>
        <source>Extra every year</source>
        <translation>Pago adicional anual</translation>
    </message>
    <message>
        <source>One-time extra</source>
        <translation>Pago adicional único</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Interest saved by extras</source>
        <translation>Intereses ahorrados con pagos adicionales</translation>
    </message>
    <message>
        <source>The document could not be drawn.</source>
        <translation>No se pudo generar el documento.</translation>
    </message>
    <message>
        <source>Exported on %1</source>
        <translation>Exportado el %1</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Fecha de pago final</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Impuestos</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>%1: payment schedule by month</source>
        <translation>%1: cuadro de amortización mensual</translation>
    </message>
    <message>
        <source>%1: payment schedule by year</source>
        <translation>%1: cuadro de amortización anual</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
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
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Pagos adicionales</translation>
    </message>
    <message>
        <source>Lower the payment</source>
        <translation>Bajar el pago</translation>
    </message>
    <message>
        <source>Payment from %1</source>
        <translation>Pago desde %1</translation>
    </message>
    <message>
        <source>Highest payment</source>
        <translation>Pago más alto</translation>
    </message>
    <message>
        <source>Highest rate</source>
        <translation>Tasa más alta</translation>
    </message>
    <message>
        <source>Payment at the end</source>
        <translation>Pago al final</translation>
    </message>
    <message>
        <source>%1: payment schedule by payment</source>
        <translation>%1: calendario de pagos por pago</translation>
    </message>
</context>
<context>
    <name>PostalCodeLookup</name>
    <message>
        <source>Can&apos;t obtain postal code.
Check your internet connection.</source>
        <translation>No se pudo obtener el código postal.
Compruebe su conexión a Internet.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
</context>
<context>
    <name>RateSpinControl</name>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
</context>
<context>
    <name>RatesCostBar</name>
    <message>
        <source>3 years</source>
        <translation>3 años</translation>
    </message>
    <message>
        <source>5 years</source>
        <translation>5 años</translation>
    </message>
    <message>
        <source>7 years</source>
        <translation>7 años</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 años</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 años</translation>
    </message>
    <message>
        <source>the full term</source>
        <translation>todo el plazo</translation>
    </message>
    <message>
        <source>over %1 years</source>
        <translation>en %1 años</translation>
    </message>
    <message>
        <source>over the full term</source>
        <translation>en todo el plazo</translation>
    </message>
    <message>
        <source>Keep the loan for</source>
        <translation>Conservar el préstamo</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Ordenar por:</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>APR</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Costo %1</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Ordenar por %1</translation>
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
        <translation>Fija 30 años</translation>
    </message>
    <message>
        <source>20 year fixed</source>
        <translation>Fija 20 años</translation>
    </message>
    <message>
        <source>15 year fixed</source>
        <translation>Fija 15 años</translation>
    </message>
    <message>
        <source>10 year fixed</source>
        <translation>Fija 10 años</translation>
    </message>
    <message>
        <source>5/1 ARM</source>
        <translation>Ajustable 5/1</translation>
    </message>
    <message>
        <source>7/1 ARM</source>
        <translation>Ajustable 7/1</translation>
    </message>
    <message>
        <source>3/1 ARM</source>
        <translation>Ajustable 3/1</translation>
    </message>
    <message>
        <source>Percent down</source>
        <translation>Porcentaje de pago inicial</translation>
    </message>
    <message>
        <source>Credit score</source>
        <translation>Puntaje de crédito</translation>
    </message>
    <message>
        <source>Product type</source>
        <translation>Tipo de producto</translation>
    </message>
    <message>
        <source>Loan amount required</source>
        <translation>Falta el monto del préstamo</translation>
    </message>
    <message>
        <source>The loan amount less the down payment must lie between %1 and %2</source>
        <translation>El monto del préstamo menos el pago inicial debe estar entre %1 y %2</translation>
    </message>
    <message>
        <source>ZIP code required</source>
        <translation>Falta el código postal</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Monto del préstamo</translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Search Mortgage Rates</source>
        <translation>Buscar tasas hipotecarias</translation>
    </message>
</context>
<context>
    <name>RatesModel</name>
    <message>
        <source>No reply within %1 ms</source>
        <translation>Sin respuesta en %1 ms</translation>
    </message>
    <message>
        <source>Unexpected HTTP status %1 %2</source>
        <translation>Estado HTTP inesperado %1 %2</translation>
    </message>
    <message>
        <source>Reply parsing error</source>
        <translation>Error al leer la respuesta</translation>
    </message>
    <message>
        <source>Error in server reply</source>
        <translation>Error en la respuesta del servidor</translation>
    </message>
</context>
<context>
    <name>RatesPage</name>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Write to %1 about a quote or a lender</source>
        <translation>Escribir a %1 sobre una oferta o un prestamista</translation>
    </message>
    <message>
        <source>Read the criteria of the survey by %1</source>
        <translation>Leer los criterios de la encuesta de %1</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>haga clic aquí</translation>
    </message>
    <message>
        <source>Many lenders quote rates on their own web sites that differ from the rates they post on %1. To receive the %2 rate, tell the lender that you are a customer of %3. If a quote is inaccurate or you are not satisfied with a lender, please %4.&lt;br&gt;The rates were collected by %5 on the dates shown and may change without notice. Your rate, APR and terms depend on your credit and on how your loan differs from the loan %6 used for its quotes. For the criteria of the survey, %7. Quotes come from banks, thrifts and brokers, some of which paid for a link to their own web site.</source>
        <translation>Muchos prestamistas publican en sus propios sitios web tasas distintas de las que anuncian en %1. Para obtener la tasa de %2, dígale al prestamista que es cliente de %3. Si una oferta es inexacta o no está satisfecho con un prestamista, %4.&lt;br&gt;%5 recopiló las tasas en las fechas indicadas y pueden cambiar sin previo aviso. Su tasa, su TAE y sus condiciones dependen de su crédito y de en qué se diferencie su préstamo del que %6 usó para sus ofertas. Para conocer los criterios de la encuesta, %7. Las ofertas proceden de bancos, cajas de ahorro y corredores, algunos de los cuales pagaron por un enlace a su propio sitio web.</translation>
    </message>
    <message>
        <source>Cost over N years: points (as money on the loan) + fees + the interest of the first 12 × N payments; an ARM pays its start rate for the fixed years, then the index plus margin as far as its caps allow.</source>
        <translation>Costo en N años: puntos (en dinero sobre el préstamo) + comisiones + los intereses de los primeros 12 × N pagos; un préstamo de tasa ajustable paga su tasa inicial durante los años fijos y después el índice más el margen, hasta donde lo permitan sus límites.</translation>
    </message>
    <message>
        <source>You must ensure that form is filled properly</source>
        <translation>Compruebe que el formulario esté bien completado</translation>
    </message>
    <message>
        <source>Can&apos;t retrieve mortgage rates</source>
        <translation>No se pudieron obtener las tasas hipotecarias</translation>
    </message>
    <message>
        <source>Check your internet connection</source>
        <translation>Compruebe su conexión a Internet</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Tasas</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Ofertas</translation>
    </message>
    <message>
        <source>Click Search Mortgage Rates button</source>
        <translation>Pulse el botón Buscar tasas hipotecarias</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Show less of the notice</source>
        <translation>Mostrar menos del aviso</translation>
    </message>
    <message>
        <source>Show the whole notice</source>
        <translation>Mostrar el aviso completo</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logotipo de %1</translation>
    </message>
    <message>
        <source>Opens the site of the provider of the rates</source>
        <translation>Abre el sitio del proveedor de las tasas</translation>
    </message>
</context>
<context>
    <name>RatesTab</name>
    <message>
        <source>PURCHASE</source>
        <translation>COMPRA</translation>
    </message>
    <message>
        <source>REFINANCE</source>
        <translation>REFINANCIACIÓN</translation>
    </message>
</context>
<context>
    <name>RefinanceCalc</name>
    <message>
        <source>Some figures are not numbers</source>
        <translation>Algunas cifras no son números</translation>
    </message>
    <message>
        <source>Enter the balance of your current loan</source>
        <translation>Ingrese el saldo de su préstamo actual</translation>
    </message>
    <message>
        <source>Enter the months left on your current loan</source>
        <translation>Ingrese los meses que le quedan a su préstamo actual</translation>
    </message>
    <message>
        <source>A loan may run from 1 month to 100 years</source>
        <translation>Un préstamo puede durar de 1 mes a 100 años</translation>
    </message>
    <message>
        <source>Costs, points and cash out cannot be negative</source>
        <translation>Los costos, los puntos y el retiro de efectivo no pueden ser negativos</translation>
    </message>
    <message>
        <source>Points must be less than 100</source>
        <translation>Los puntos deben ser menos de 100</translation>
    </message>
    <message>
        <source>The costs are larger than the new loan</source>
        <translation>Los costos superan el préstamo nuevo</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Saldo actual</translation>
    </message>
    <message>
        <source>Current rate</source>
        <translation>Tasa actual</translation>
    </message>
    <message>
        <source>Months left</source>
        <translation>Meses restantes</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Costos de cierre</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>Retiro de efectivo</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costos</translation>
    </message>
    <message>
        <source>Added to the loan</source>
        <translation>Sumados al préstamo</translation>
    </message>
    <message>
        <source>Paid in cash</source>
        <translation>Pagados en efectivo</translation>
    </message>
    <message>
        <source>Years kept</source>
        <translation>Conservar durante</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot be worked out</source>
        <translation>No se puede calcular</translation>
    </message>
    <message numerus="yes">
        <source>Pays back its costs in %n month(s) (%1)</source>
        <translation>
            <numerusform>Recupera sus costos en %n mes (%1)</numerusform>
            <numerusform>Recupera sus costos en %n meses (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Never pays back its costs</source>
        <translation>Nunca recupera sus costos</translation>
    </message>
    <message>
        <source>Current payment</source>
        <translation>Pago actual</translation>
    </message>
    <message>
        <source>New payment</source>
        <translation>Pago nuevo</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Ahorro mensual</translation>
    </message>
    <message>
        <source>Monthly increase</source>
        <translation>Aumento mensual</translation>
    </message>
    <message>
        <source>New loan</source>
        <translation>Préstamo nuevo</translation>
    </message>
    <message>
        <source>Paid at closing</source>
        <translation>Pagado al cierre</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Punto de equilibrio</translation>
    </message>
    <message numerus="yes">
        <source>Saved over %n year(s)</source>
        <translation>
            <numerusform>Ahorro en %n año</numerusform>
            <numerusform>Ahorro en %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over %n year(s)</source>
        <translation>
            <numerusform>Pérdida en %n año</numerusform>
            <numerusform>Pérdida en %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved over the whole loan</source>
        <translation>Ahorro en todo el plazo</translation>
    </message>
    <message>
        <source>Lost over the whole loan</source>
        <translation>Pérdida en todo el plazo</translation>
    </message>
    <message>
        <source>Interest left on the current loan</source>
        <translation>Intereses restantes del préstamo actual</translation>
    </message>
    <message>
        <source>Interest of the new loan</source>
        <translation>Intereses del préstamo nuevo</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Fecha de pago final</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Refinanciación</translation>
    </message>
</context>
<context>
    <name>RefinanceCostChart</name>
    <message>
        <source>Keep or switch chart</source>
        <translation>Gráfico de conservar o refinanciar</translation>
    </message>
    <message numerus="yes">
        <source>Keeping and switching over %n year(s); switching is ahead from year %1</source>
        <translation>
            <numerusform>Conservar o refinanciar en %n año; refinanciar conviene desde el año %1</numerusform>
            <numerusform>Conservar o refinanciar en %n años; refinanciar conviene desde el año %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keeping and switching over %n year(s); switching is never ahead</source>
        <translation>
            <numerusform>Conservar o refinanciar en %n año; refinanciar nunca conviene</numerusform>
            <numerusform>Conservar o refinanciar en %n años; refinanciar nunca conviene</numerusform>
        </translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Punto de equilibrio</translation>
    </message>
    <message>
        <source>Year 0</source>
        <translation>Año 0</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
    </message>
    <message>
        <source>Keep the current loan</source>
        <translation>Conservar el préstamo actual</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Refinanciar</translation>
    </message>
</context>
<context>
    <name>RefinanceDetailsPage</name>
    <message>
        <source>Never pays back its costs</source>
        <translation>Nunca recupera sus costos</translation>
    </message>
    <message numerus="yes">
        <source>Pays back its costs in %n month(s) (%1)</source>
        <translation>
            <numerusform>Recupera sus costos en %n mes (%1)</numerusform>
            <numerusform>Recupera sus costos en %n meses (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>The new payment saves nothing each month</source>
        <translation>El pago nuevo no ahorra nada al mes</translation>
    </message>
    <message>
        <source>Nothing to pay back at closing</source>
        <translation>No hay nada que pagar al cierre</translation>
    </message>
    <message numerus="yes">
        <source>The monthly saving repays the closing payment in %n month(s)</source>
        <translation>
            <numerusform>El ahorro mensual recupera el pago al cierre en %n mes</numerusform>
            <numerusform>El ahorro mensual recupera el pago al cierre en %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>New monthly payment</source>
        <translation>Pago mensual nuevo</translation>
    </message>
    <message>
        <source>Current payment</source>
        <translation>Pago actual</translation>
    </message>
    <message>
        <source>New payment</source>
        <translation>Pago nuevo</translation>
    </message>
    <message>
        <source>Monthly increase</source>
        <translation>Aumento mensual</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Ahorro mensual</translation>
    </message>
    <message numerus="yes">
        <source>Saved over %n year(s)</source>
        <translation>
            <numerusform>Ahorro en %n año</numerusform>
            <numerusform>Ahorro en %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost over %n year(s)</source>
        <translation>
            <numerusform>Pérdida en %n año</numerusform>
            <numerusform>Pérdida en %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved over the whole loan</source>
        <translation>Ahorro en todo el plazo</translation>
    </message>
    <message>
        <source>Lost over the whole loan</source>
        <translation>Pérdida en todo el plazo</translation>
    </message>
    <message>
        <source>Keep or switch</source>
        <translation>Conservar o refinanciar</translation>
    </message>
    <message>
        <source>Paid so far plus still owed</source>
        <translation>Pagado hasta la fecha más el saldo adeudado</translation>
    </message>
</context>
<context>
    <name>RefinanceForm</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Saldo actual</translation>
    </message>
    <message>
        <source>Current rate</source>
        <translation>Tasa actual</translation>
    </message>
    <message>
        <source>Months left</source>
        <translation>Meses restantes</translation>
    </message>
    <message>
        <source>From the original loan…</source>
        <translation>A partir del préstamo original…</translation>
    </message>
    <message>
        <source>Work out the balance and months left from the original loan</source>
        <translation>Calcular el saldo y los meses restantes a partir del préstamo original</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Tasa nueva</translation>
    </message>
    <message>
        <source>New term</source>
        <translation>Plazo nuevo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Costos de cierre</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>Retiro de efectivo</translation>
    </message>
    <message>
        <source>Add costs to the loan</source>
        <translation>Sumar los costos al préstamo</translation>
    </message>
    <message>
        <source>Years kept</source>
        <translation>Conservar durante</translation>
    </message>
</context>
<context>
    <name>RefinanceStatementPanel</name>
    <message>
        <source>Original loan</source>
        <translation>Préstamo original</translation>
    </message>
    <message>
        <source>Original amount</source>
        <translation>Monto original</translation>
    </message>
    <message>
        <source>Original rate</source>
        <translation>Tasa original</translation>
    </message>
    <message>
        <source>Original term</source>
        <translation>Plazo original</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Primer pago</translation>
    </message>
    <message>
        <source>The balance is the one owed before the new loan&apos;s first payment.</source>
        <translation>El saldo es lo que se adeuda antes del primer pago del préstamo nuevo.</translation>
    </message>
    <message>
        <source>Fill in</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScheduleTable</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>HOA</source>
        <translation>HOA</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Right-Handed</source>
        <translation>Diestro</translation>
    </message>
    <message>
        <source>Left-Handed</source>
        <translation>Zurdo</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Sugerir una función</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>ShareSpinControl</name>
    <message>
        <source>A limit is a share of income: from 0% to 100%.</source>
        <translation>Un límite es una parte de los ingresos: del 0 % al 100 %.</translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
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
        <translation>intereses %1</translation>
    </message>
    <message>
        <source>taxes %1</source>
        <translation>impuestos %1</translation>
    </message>
    <message>
        <source>balance %1</source>
        <translation>saldo %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Impuestos</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
</context>
<context>
    <name>TermSpinControl</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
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
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>ValueSpinControl</name>
    <message>
        <source>Decrease %1</source>
        <translation>Disminuir %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumentar %1</translation>
    </message>
</context>
</TS>
