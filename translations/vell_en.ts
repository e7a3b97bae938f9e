<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Catalogue</name>
    <message>
        <source>polynomial of degree 2</source>
        <translation>polynomial of degree 2</translation>
    </message>
    <message>
        <source>polynomial of degree 3</source>
        <translation>polynomial of degree 3</translation>
    </message>
    <message>
        <source>polynomial of degree 4</source>
        <translation>polynomial of degree 4</translation>
    </message>
    <message>
        <source>polynomial of degree 5</source>
        <translation>polynomial of degree 5</translation>
    </message>
    <message>
        <source>polynomial of degree 6</source>
        <translation>polynomial of degree 6</translation>
    </message>
    <message>
        <source>Gaussian peak</source>
        <translation>Gaussian peak</translation>
    </message>
    <message>
        <source>Gaussian peak on a constant</source>
        <translation>Gaussian peak on a constant</translation>
    </message>
    <message>
        <source>Gaussian peak on a line</source>
        <translation>Gaussian peak on a line</translation>
    </message>
    <message>
        <source>Lorentzian peak</source>
        <translation>Lorentzian peak</translation>
    </message>
    <message>
        <source>Lorentzian peak on a constant</source>
        <translation>Lorentzian peak on a constant</translation>
    </message>
    <message>
        <source>Lorentzian peak on a line</source>
        <translation>Lorentzian peak on a line</translation>
    </message>
    <message>
        <source>damped oscillation</source>
        <translation>damped oscillation</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>sine</translation>
    </message>
    <message>
        <source>exponential with an offset</source>
        <translation>exponential with an offset</translation>
    </message>
    <message>
        <source>logistic growth</source>
        <translation>logistic growth</translation>
    </message>
    <message>
        <source>power with an offset</source>
        <translation>power with an offset</translation>
    </message>
    <message>
        <source>Shockley&apos;s diode</source>
        <translation>Shockley&apos;s diode</translation>
    </message>
    <message>
        <source>driven oscillator&apos;s amplitude</source>
        <translation>driven oscillator&apos;s amplitude</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>nothing to compare</source>
        <translation>nothing to compare</translation>
    </message>
    <message>
        <source>slopes agree, %1 apart</source>
        <translation>slopes agree, %1 apart</translation>
    </message>
    <message>
        <source>slopes differ by %1</source>
        <translation>slopes differ by %1</translation>
    </message>
    <message>
        <source>slopes differ, both exact</source>
        <translation>slopes differ, both exact</translation>
    </message>
    <message>
        <source>slopes the same, both exact</source>
        <translation>slopes the same, both exact</translation>
    </message>
    <message>
        <source>intercepts agree, %1 apart</source>
        <translation>intercepts agree, %1 apart</translation>
    </message>
    <message>
        <source>intercepts differ by %1</source>
        <translation>intercepts differ by %1</translation>
    </message>
    <message>
        <source>intercepts differ, both exact</source>
        <translation>intercepts differ, both exact</translation>
    </message>
    <message>
        <source>intercepts the same, both exact</source>
        <translation>intercepts the same, both exact</translation>
    </message>
    <message>
        <source>cannot be set against %1</source>
        <translation>cannot be set against %1</translation>
    </message>
    <message>
        <source>agrees with %2 within %1</source>
        <translation>agrees with %2 within %1</translation>
    </message>
    <message>
        <source>differs from %2 by %1</source>
        <translation>differs from %2 by %1</translation>
    </message>
    <message>
        <source>differs from %2, both exact</source>
        <translation>differs from %2, both exact</translation>
    </message>
    <message>
        <source>the points allow it</source>
        <translation>the points allow it</translation>
    </message>
    <message>
        <source>the points allow them</source>
        <translation>the points allow them</translation>
    </message>
    <message>
        <source>the points are against it</source>
        <translation>the points are against it</translation>
    </message>
    <message>
        <source>the points are against them</source>
        <translation>the points are against them</translation>
    </message>
    <message>
        <source>%1 σ (%2)</source>
        <translation>%1 σ (%2)</translation>
    </message>
    <message>
        <source>holding %1: χ² rises by %2 (%3), %4</source>
        <translation>holding %1: χ² rises by %2 (%3), %4</translation>
    </message>
</context>
<context>
    <name>Coordinates</name>
    <message>
        <source>Coordinates</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Fit and draw the points in coordinates worked out from the measured x and y, their errors carried: Y = y^2 for T² against L, X = 1/x, Y = ln(y). Empty: as measured. The points stay as measured.</source>
        <translation>Fit and draw the points in coordinates worked out from the measured x and y, their errors carried: Y = y^2 for T² against L, X = 1/x, Y = ln(y). Empty: as measured. The points stay as measured.</translation>
    </message>
    <message>
        <source>&amp;X =</source>
        <translation>&amp;X =</translation>
    </message>
    <message>
        <source>&amp;Y =</source>
        <translation>&amp;Y =</translation>
    </message>
    <message>
        <source>&amp;As Measured</source>
        <translation>&amp;As Measured</translation>
    </message>
    <message>
        <source>The plot: %1 against %2.</source>
        <translation>The plot: %1 against %2.</translation>
    </message>
</context>
<context>
    <name>CopyResults</name>
    <message>
        <source>Copied the results</source>
        <translation>Copied the results</translation>
    </message>
    <message>
        <source>Copied A and B</source>
        <translation>Copied A and B</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG image, 300 dpi (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG image, 300 dpi (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>The figure&apos;s width on paper; its text grows from 8 to 10 points with it</source>
        <translation>The figure&apos;s width on paper; its text grows from 8 to 10 points with it</translation>
    </message>
    <message>
        <source>The classic plot is 150 mm wide; the report style (Plot Options) takes other widths</source>
        <translation>The classic plot is 150 mm wide; the report style (Plot Options) takes other widths</translation>
    </message>
    <message>
        <source>Export Plot</source>
        <translation>Export Plot</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>%1 mm, one column</source>
        <translation>%1 mm, one column</translation>
    </message>
    <message>
        <source>%1 mm, two columns</source>
        <translation>%1 mm, two columns</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Points (*.tsv *.csv *.txt *.dat);;All files (*)</source>
        <translation>Points (*.tsv *.csv *.txt *.dat);;All files (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>The points were read with changes.</source>
        <translation>The points were read with changes.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Could not write %1: %2.</translation>
    </message>
    <message>
        <source>The file was left as it was.</source>
        <translation>The file was left as it was.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>The points in %1 could not be read; nothing was changed.</source>
        <translation>The points in %1 could not be read; nothing was changed.</translation>
    </message>
    <message>
        <source>Opened %1 from %2</source>
        <translation>Opened %1 from %2</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>Imported %1 from %2</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>Replace %1?</translation>
    </message>
    <message>
        <source> will be lost.</source>
        <translation> will be lost.</translation>
    </message>
    <message>
        <source>It exists already.</source>
        <translation>It exists already.</translation>
    </message>
    <message>
        <source>Save Points</source>
        <translation>Save Points</translation>
    </message>
    <message>
        <source>Open Points</source>
        <translation>Open Points</translation>
    </message>
    <message>
        <source>Import Points</source>
        <translation>Import Points</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>what it holds now</source>
        <translation>what it holds now</translation>
    </message>
    <message>
        <source>%1 series, %2</source>
        <translation>%1 series, %2</translation>
    </message>
    <message>
        <source>No file was made.</source>
        <translation>No file was made.</translation>
    </message>
</context>
<context>
    <name>FitChoice</name>
    <message>
        <source>Fit Range</source>
        <translation>Fit Range</translation>
    </message>
    <message>
        <source>Fit the points whose x lies in this range. An end left empty is open.</source>
        <translation>Fit the points whose x lies in this range. An end left empty is open.</translation>
    </message>
    <message>
        <source>&amp;From x:</source>
        <translation>&amp;From x:</translation>
    </message>
    <message>
        <source>&amp;To x:</source>
        <translation>&amp;To x:</translation>
    </message>
    <message>
        <source>&amp;Every X</source>
        <translation>&amp;Every X</translation>
    </message>
    <message>
        <source>An end is a number (write 3.9, exponent as 2.5E3), or empty.</source>
        <translation>An end is a number (write 3.9, exponent as 2.5E3), or empty.</translation>
    </message>
    <message>
        <source>The range runs from the smaller x to the larger.</source>
        <translation>The range runs from the smaller x to the larger.</translation>
    </message>
</context>
<context>
    <name>FitQualityPanel</name>
    <message>
        <source>s = √(Σ(y − A·x − B)²/ν), the scatter of the points about the line</source>
        <translation>s = √(Σ(y − A·x − B)²/ν), the scatter of the points about the line</translation>
    </message>
    <message>
        <source>No fit: the x values do not spread.</source>
        <translation>No fit: the x values do not spread.</translation>
    </message>
    <message>
        <source>Needs more than two points: ν = N − 2 must be above 0.</source>
        <translation>Needs more than two points: ν = N − 2 must be above 0.</translation>
    </message>
    <message>
        <source>Needs S0 above 0.</source>
        <translation>Needs S0 above 0.</translation>
    </message>
    <message>
        <source>no fit</source>
        <translation>no fit</translation>
    </message>
    <message>
        <source>N ≤ 2</source>
        <translation>N ≤ 2</translation>
    </message>
    <message>
        <source>S0 is 0</source>
        <translation>S0 is 0</translation>
    </message>
    <message>
        <source>How good is the fit</source>
        <translation>How good is the fit</translation>
    </message>
    <message>
        <source>Points N</source>
        <translation>Points N</translation>
    </message>
    <message>
        <source>The number of points</source>
        <translation>The number of points</translation>
    </message>
    <message>
        <source>Degrees of freedom ν</source>
        <translation>Degrees of freedom ν</translation>
    </message>
    <message>
        <source>ν = N − 2</source>
        <translation>ν = N − 2</translation>
    </message>
    <message>
        <source>The square of the correlation coefficient K</source>
        <translation>The square of the correlation coefficient K</translation>
    </message>
    <message>
        <source>χ² with S0</source>
        <translation>χ² with S0</translation>
    </message>
    <message>
        <source>χ²/ν: near 1 when S0 agrees with the scatter of the points</source>
        <translation>χ²/ν: near 1 when S0 agrees with the scatter of the points</translation>
    </message>
    <message>
        <source>Q = P(so large a χ²)</source>
        <translation>Q = P(so large a χ²)</translation>
    </message>
    <message>
        <source>Q = Γ(ν/2, χ²/2)/Γ(ν/2), the probability of a χ² at least this large by chance. Q near 0: S0 is too small, or a line does not fit; Q near 1: S0 is too large.</source>
        <translation>Q = Γ(ν/2, χ²/2)/Γ(ν/2), the probability of a χ² at least this large by chance. Q near 0: S0 is too small, or a line does not fit; Q near 1: S0 is too large.</translation>
    </message>
    <message>
        <source>Scatter s</source>
        <translation>Scatter s</translation>
    </message>
    <message>
        <source>SA from the scatter</source>
        <translation>SA from the scatter</translation>
    </message>
    <message>
        <source>SA with s in place of S0: s·√(1/Σ(x − x̄)²). The Points dialog&apos;s SA follows from S0.</source>
        <translation>SA with s in place of S0: s·√(1/Σ(x − x̄)²). The Points dialog&apos;s SA follows from S0.</translation>
    </message>
    <message>
        <source>SB from the scatter</source>
        <translation>SB from the scatter</translation>
    </message>
    <message>
        <source>SB with s in place of S0: s·√(Σx²/(N·Σ(x − x̄)²)). The Points dialog&apos;s SB follows from S0.</source>
        <translation>SB with s in place of S0: s·√(Σx²/(N·Σ(x − x̄)²)). The Points dialog&apos;s SB follows from S0.</translation>
    </message>
    <message>
        <source>Use s as S0</source>
        <translation>Use s as S0</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copy Results</translation>
    </message>
    <message>
        <source>A and B rounded to their errors: the error keeps two significant digits when its first three are 100 to 354, one for 355 to 949, and 950 to 999 round up to 1000.</source>
        <translation>A and B rounded to their errors: the error keeps two significant digits when its first three are 100 to 354, one for 355 to 949, and 950 to 999 round up to 1000.</translation>
    </message>
    <message>
        <source>common S0: every y has the error S0. Weighted by σy: each point weighs 1/σy², S0 standing for a σy not given. Errors in x and y: York et al., Am. J. Phys. 72 (2004) 367.</source>
        <translation>common S0: every y has the error S0. Weighted by σy: each point weighs 1/σy², S0 standing for a σy not given. Errors in x and y: York et al., Am. J. Phys. 72 (2004) 367.</translation>
    </message>
    <message>
        <source>SA from the scatter (s = 8.888E-8)</source>
        <translation>SA from the scatter (s = 8.888E-8)</translation>
    </message>
    <message>
        <source>Sets S0 to the scatter s, so that χ²/ν becomes 1 (one step that Undo takes back).</source>
        <translation>Sets S0 to the scatter s, so that χ²/ν becomes 1 (one step that Undo takes back).</translation>
    </message>
    <message>
        <source>Fit: </source>
        <translation>Fit: </translation>
    </message>
    <message>
        <source>, %1 passes</source>
        <translation>, %1 passes</translation>
    </message>
    <message>
        <source>χ² (York&apos;s S)</source>
        <translation>χ² (York&apos;s S)</translation>
    </message>
    <message>
        <source>χ² with σy</source>
        <translation>χ² with σy</translation>
    </message>
    <message>
        <source>S = Σ(y − A·x − B)²/(σy² + A²·σx²)</source>
        <translation>S = Σ(y − A·x − B)²/(σy² + A²·σx²)</translation>
    </message>
    <message>
        <source>χ² = Σ((y − A·x − B)/σy)²</source>
        <translation>χ² = Σ((y − A·x − B)/σy)²</translation>
    </message>
    <message>
        <source>How many times the stated errors the scatter of the points is</source>
        <translation>How many times the stated errors the scatter of the points is</translation>
    </message>
    <message>
        <source>SA scaled by √(χ²/ν)</source>
        <translation>SA scaled by √(χ²/ν)</translation>
    </message>
    <message>
        <source>SB scaled by √(χ²/ν)</source>
        <translation>SB scaled by √(χ²/ν)</translation>
    </message>
    <message>
        <source>All y are equal: the points have no correlation coefficient K.</source>
        <translation>All y are equal: the points have no correlation coefficient K.</translation>
    </message>
    <message>
        <source>no K</source>
        <translation>no K</translation>
    </message>
    <message>
        <source>Past the range of numbers: the errors are too small beside the scatter.</source>
        <translation>Past the range of numbers: the errors are too small beside the scatter.</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>, converged in %1 steps</source>
        <translation>, converged in %1 steps</translation>
    </message>
    <message>
        <source>R² = 1 − RSS/Σ(y − ȳ)², the share of the spread of y the model accounts for</source>
        <translation>R² = 1 − RSS/Σ(y − ȳ)², the share of the spread of y the model accounts for</translation>
    </message>
    <message>
        <source>&amp;Quantities:</source>
        <translation>&amp;Quantities:</translation>
    </message>
    <message>
        <source>g = 4*pi^2/A vs 9.81 ± 0.01; tau = -1/k</source>
        <translation>g = 4*pi^2/A vs 9.81 ± 0.01; tau = -1/k</translation>
    </message>
    <message>
        <source>Quantities worked out from the fit&apos;s parameters (A, B; C, k or n of a law; a formula&apos;s own), each name = formula, separated by ;. After vs, the value it should have, with or without its error.</source>
        <translation>Quantities worked out from the fit&apos;s parameters (A, B; C, k or n of a law; a formula&apos;s own), each name = formula, separated by ;. After vs, the value it should have, with or without its error.</translation>
    </message>
    <message>
        <source> (S0 = %1 % of |y|)</source>
        <translation> (S0 = %1 % of |y|)</translation>
    </message>
    <message>
        <source>R² = 1 − RSS/Σy², the share of Σy² the line through the origin accounts for; not K²</source>
        <translation>R² = 1 − RSS/Σy², the share of Σy² the line through the origin accounts for; not K²</translation>
    </message>
</context>
<context>
    <name>FormControls</name>
    <message>
        <source>write a whole number, such as 3</source>
        <translation>write a whole number, such as 3</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>write %1</translation>
    </message>
    <message>
        <source>write a number, such as 3.9</source>
        <translation>write a number, such as 3.9</translation>
    </message>
    <message>
        <source>, exponent as 2.5E3</source>
        <translation>, exponent as 2.5E3</translation>
    </message>
    <message>
        <source>not a number; still using %1 (%2)</source>
        <translation>not a number; still using %1 (%2)</translation>
    </message>
    <message>
        <source>The text was cut to %1 characters.</source>
        <translation>The text was cut to %1 characters.</translation>
    </message>
    <message>
        <source>, or a share of the value, such as 2 %</source>
        <translation>, or a share of the value, such as 2 %</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>Point №</source>
        <translation>Point No.</translation>
    </message>
    <message>
        <source>из</source>
        <translation>of</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>First point</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Previous point</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Next point</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>Last point</source>
        <translation>Last point</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>S0</source>
        <translation>S0</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>X option</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>xmin</source>
        <translation>xmin</translation>
    </message>
    <message>
        <source>xmax</source>
        <translation>xmax</translation>
    </message>
    <message>
        <source>xd</source>
        <translation>xd</translation>
    </message>
    <message>
        <source>xnd</source>
        <translation>xnd</translation>
    </message>
    <message>
        <source>Y option</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>ymin</source>
        <translation>ymin</translation>
    </message>
    <message>
        <source>ymax</source>
        <translation>ymax</translation>
    </message>
    <message>
        <source>yd</source>
        <translation>yd</translation>
    </message>
    <message>
        <source>ynd</source>
        <translation>ynd</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Auto Scale</translation>
    </message>
    <message>
        <source>Draw VELL Data</source>
        <translation>Draw VELL Data</translation>
    </message>
    <message>
        <source>Р В</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Repaint the plot</source>
        <translation>Repaint the plot</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print the plot</source>
        <translation>Print the plot</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>&amp;Report style</source>
        <translation>&amp;Report style</translation>
    </message>
    <message>
        <source>Width, mm</source>
        <translation>Width, mm</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Line</translation>
    </message>
    <message>
        <source>Le&amp;gend</source>
        <translation>Le&amp;gend</translation>
    </message>
    <message>
        <source>&amp;Band</source>
        <translation>&amp;Band</translation>
    </message>
    <message>
        <source>Re&amp;siduals</source>
        <translation>Re&amp;siduals</translation>
    </message>
    <message>
        <source>L&amp;og axes</source>
        <translation>L&amp;og axes</translation>
    </message>
    <message>
        <source>Logarithmic axes where the law fitted takes logarithms: on them it is a straight line</source>
        <translation>Logarithmic axes where the law fitted takes logarithms: on them it is a straight line</translation>
    </message>
    <message>
        <source>Legend place</source>
        <translation>Legend place</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Outside, right</source>
        <translation>Outside, right</translation>
    </message>
    <message>
        <source>Outside, below</source>
        <translation>Outside, below</translation>
    </message>
    <message>
        <source>Where the report style puts its legend; Automatic: where it hides no point, else outside the plot</source>
        <translation>Where the report style puts its legend; Automatic: where it hides no point, else outside the plot</translation>
    </message>
    <message>
        <source>&amp;Quantities</source>
        <translation>&amp;Quantities</translation>
    </message>
    <message>
        <source>The quantities worked out from the fit in the report style&apos;s legend</source>
        <translation>The quantities worked out from the fit in the report style&apos;s legend</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>A formula of your own</source>
        <translation>A formula of your own</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Model:</translation>
    </message>
    <message>
        <source>A*exp(-x/tau) + C</source>
        <translation>A*exp(-x/tau) + C</translation>
    </message>
    <message>
        <source>A formula of x: + − * / ^, brackets, exp ln log10 sqrt abs sin cos tan asin acos atan sinh cosh tanh, pi and e. Every other name is a parameter to fit. Empty: the Fit menu&apos;s law is fitted.</source>
        <translation>A formula of x: + − * / ^, brackets, exp ln log10 sqrt abs sin cos tan asin acos atan sinh cosh tanh, pi and e. Every other name is a parameter to fit. Empty: the Fit menu&apos;s law is fitted.</translation>
    </message>
    <message>
        <source>&amp;y =</source>
        <translation>&amp;y =</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Held</translation>
    </message>
    <message>
        <source>Value ± error</source>
        <translation>Value ± error</translation>
    </message>
    <message>
        <source>Where the fit starts; empty: found from the data. A held parameter stays at this value.</source>
        <translation>Where the fit starts; empty: found from the data. A held parameter stays at this value.</translation>
    </message>
    <message>
        <source>Held at its start value, not fitted: it counts in no degree of freedom.</source>
        <translation>Held at its start value, not fitted: it counts in no degree of freedom.</translation>
    </message>
    <message>
        <source>Correlations of the fitted parameters:</source>
        <translation>Correlations of the fitted parameters:</translation>
    </message>
    <message>
        <source>Near ±1, two parameters are hard to tell apart with these points: their errors grow together.</source>
        <translation>Near ±1, two parameters are hard to tell apart with these points: their errors grow together.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number; the start of %2 stays as it was.</source>
        <translation>&apos;%1&apos; is not a number; the start of %2 stays as it was.</translation>
    </message>
    <message>
        <source>Scaled by √(χ²/ν)</source>
        <translation>Scaled by √(χ²/ν)</translation>
    </message>
    <message>
        <source>From the scatter</source>
        <translation>From the scatter</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (held)</translation>
    </message>
    <message>
        <source>± from the scatter of the points, s·√diag((JᵀJ)⁻¹), since no errors are given (S0 = 0).</source>
        <translation>± from the scatter of the points, s·√diag((JᵀJ)⁻¹), since no errors are given (S0 = 0).</translation>
    </message>
    <message>
        <source>± from S0; the last column&apos;s from the scatter of the points, s·√diag((JᵀJ)⁻¹).</source>
        <translation>± from S0; the last column&apos;s from the scatter of the points, s·√diag((JᵀJ)⁻¹).</translation>
    </message>
    <message>
        <source>± from the points&apos; errors; the last column&apos;s scaled by √(χ²/ν), as if the errors were that much larger.</source>
        <translation>± from the points&apos; errors; the last column&apos;s scaled by √(χ²/ν), as if the errors were that much larger.</translation>
    </message>
    <message>
        <source>The Fit menu&apos;s law is fitted. Type a formula of x, or choose a model.</source>
        <translation>The Fit menu&apos;s law is fitted. Type a formula of x, or choose a model.</translation>
    </message>
    <message>
        <source>Fitting… the results shown are the last ones. Escape stops the fit.</source>
        <translation>Fitting… the results shown are the last ones. Escape stops the fit.</translation>
    </message>
    <message>
        <source>converged in 1 step</source>
        <translation>converged in 1 step</translation>
    </message>
    <message>
        <source>converged in %1 steps</source>
        <translation>converged in %1 steps</translation>
    </message>
    <message>
        <source>Fitting y = %1… Escape stops it.</source>
        <translation>Fitting y = %1… Escape stops it.</translation>
    </message>
    <message>
        <source>the formula is empty</source>
        <translation>the formula is empty</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 cannot stand in a formula</source>
        <translation>&apos;%1&apos; at position %2 cannot stand in a formula</translation>
    </message>
    <message>
        <source>a number, a name or &apos;(&apos; is missing after position %2</source>
        <translation>a number, a name or &apos;(&apos; is missing after position %2</translation>
    </message>
    <message>
        <source>a number, a name or &apos;(&apos; is missing before &apos;%1&apos; at position %2</source>
        <translation>a number, a name or &apos;(&apos; is missing before &apos;%1&apos; at position %2</translation>
    </message>
    <message>
        <source>a &apos;)&apos; is missing after position %2</source>
        <translation>a &apos;)&apos; is missing after position %2</translation>
    </message>
    <message>
        <source>the &apos;)&apos; at position %2 has no &apos;(&apos; before it</source>
        <translation>the &apos;)&apos; at position %2 has no &apos;(&apos; before it</translation>
    </message>
    <message>
        <source>an operator is missing before &apos;%1&apos; at position %2</source>
        <translation>an operator is missing before &apos;%1&apos; at position %2</translation>
    </message>
    <message>
        <source>unknown function &apos;%1&apos;</source>
        <translation>unknown function &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the function &apos;%1&apos; at position %2 takes its argument in brackets: %1(x)</source>
        <translation>the function &apos;%1&apos; at position %2 takes its argument in brackets: %1(x)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 is not a number</source>
        <translation>&apos;%1&apos; at position %2 is not a number</translation>
    </message>
    <message>
        <source>more than 16 parameters: &apos;%1&apos; is one too many</source>
        <translation>more than 16 parameters: &apos;%1&apos; is one too many</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Import %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>σy, y e&amp;rror:</source>
        <translation>σy, y e&amp;rror:</translation>
    </message>
    <message>
        <source>σx, x err&amp;or:</source>
        <translation>σx, x err&amp;or:</translation>
    </message>
    <message>
        <source>row number (1, 2, 3, ...)</source>
        <translation>row number (1, 2, 3, ...)</translation>
    </message>
    <message>
        <source>%1  (%2 numbers)</source>
        <translation>%1  (%2 numbers)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Encoding: %1 · Separator: %2 · Decimal mark: %3</source>
        <translation>Encoding: %1 · Separator: %2 · Decimal mark: %3</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>point</source>
        <translation>point</translation>
    </message>
    <message>
        <source>
Data: lines %1 to %2</source>
        <translation>
Data: lines %1 to %2</translation>
    </message>
    <message>
        <source> passed over)</source>
        <translation> passed over)</translation>
    </message>
    <message>
        <source>
No table of numbers was found.</source>
        <translation>
No table of numbers was found.</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source> 1 line has an error:</source>
        <translation> 1 line has an error:</translation>
    </message>
    <message>
        <source> %1 lines have errors:</source>
        <translation> %1 lines have errors:</translation>
    </message>
    <message>
        <source>&amp;Skip 1 bad line</source>
        <translation>&amp;Skip 1 bad line</translation>
    </message>
    <message>
        <source>&amp;Skip %1 bad lines</source>
        <translation>&amp;Skip %1 bad lines</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>blanks</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Table:</translation>
    </message>
    <message>
        <source>table %1: lines %2 to %3</source>
        <translation>table %1: lines %2 to %3</translation>
    </message>
    <message>
        <source>all %1 tables</source>
        <translation>all %1 tables</translation>
    </message>
    <message>
        <source>, parted by line %1 &quot;%2&quot;</source>
        <translation>, parted by line %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Se&amp;parator:</source>
        <translation>Se&amp;parator:</translation>
    </message>
    <message>
        <source>&amp;Decimal mark:</source>
        <translation>&amp;Decimal mark:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Encoding:</translation>
    </message>
    <message>
        <source>&amp;First line of data:</source>
        <translation>&amp;First line of data:</translation>
    </message>
    <message>
        <source>Each column ticked here becomes a series of its own, named after its column, against the same X</source>
        <translation>Each column ticked here becomes a series of its own, named after its column, against the same X</translation>
    </message>
    <message>
        <source>&amp;More Y columns as series</source>
        <translation>&amp;More Y columns as series</translation>
    </message>
    <message>
        <source> Also as series: %1.</source>
        <translation> Also as series: %1.</translation>
    </message>
    <message>
        <source> Columns %1 and %2 may be the errors of x and y: choose them under σx and σy if they are.</source>
        <translation> Columns %1 and %2 may be the errors of x and y: choose them under σx and σy if they are.</translation>
    </message>
    <message>
        <source> Column %1 may be the errors of y: choose it under σy if it is.</source>
        <translation> Column %1 may be the errors of y: choose it under σy if it is.</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Print Report</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>Printed the report</translation>
    </message>
</context>
<context>
    <name>LiveWindow</name>
    <message>
        <source>Measure Live</source>
        <translation>Measure Live</translation>
    </message>
    <message>
        <source>The serial port the device is on; a port not listed may be typed, as /dev/ttyUSB0.</source>
        <translation>The serial port the device is on; a port not listed may be typed, as /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>&amp;Look Again</source>
        <translation>&amp;Look Again</translation>
    </message>
    <message>
        <source>Lists the ports again, as after plugging a device in.</source>
        <translation>Lists the ports again, as after plugging a device in.</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>The speed the device writes at: Serial.begin(9600) in an Arduino sketch is 9600.</source>
        <translation>The speed the device writes at: Serial.begin(9600) in an Arduino sketch is 9600.</translation>
    </message>
    <message>
        <source>&amp;Speed, baud:</source>
        <translation>&amp;Speed, baud:</translation>
    </message>
    <message>
        <source>&amp;x is:</source>
        <translation>&amp;x is:</translation>
    </message>
    <message>
        <source>&amp;y is:</source>
        <translation>&amp;y is:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>No serial port is there: plug the device in and press Look Again, or type the port.</source>
        <translation>No serial port is there: plug the device in and press Look Again, or type the port.</translation>
    </message>
    <message>
        <source>Choose the port the device is on.</source>
        <translation>Choose the port the device is on.</translation>
    </message>
    <message>
        <source>%1: waiting for readings from %2 at %3 baud…</source>
        <translation>%1: waiting for readings from %2 at %3 baud…</translation>
    </message>
    <message>
        <source>%1 was undone: the recording stopped.</source>
        <translation>%1 was undone: the recording stopped.</translation>
    </message>
    <message>
        <source>Measure %1</source>
        <translation>Measure %1</translation>
    </message>
    <message>
        <source>t, s</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>the time since Start, s</source>
        <translation>the time since Start, s</translation>
    </message>
    <message>
        <source>%1: %2 points from %3</source>
        <translation>%1: %2 points from %3</translation>
    </message>
    <message>
        <source>; lines that were no reading (a banner, a message, a cut line): %1</source>
        <translation>; lines that were no reading (a banner, a message, a cut line): %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Export Plot...</source>
        <translation>&amp;Export Plot...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Copy Points</source>
        <translation>&amp;Copy Points</translation>
    </message>
    <message>
        <source>&amp;Paste Points</source>
        <translation>&amp;Paste Points</translation>
    </message>
    <message>
        <source>Copy R&amp;esults</source>
        <translation>Copy R&amp;esults</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>P&amp;lot</source>
        <translation>P&amp;lot</translation>
    </message>
    <message>
        <source>&amp;Poinst Input</source>
        <translation>&amp;Points</translation>
    </message>
    <message>
        <source>Plot &amp;Options</source>
        <translation>Plot &amp;Options</translation>
    </message>
    <message>
        <source>Point &amp;Table</source>
        <translation>Point &amp;Table</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Leave Out</source>
        <translation>&amp;Leave Out</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>&amp;Bring Back</translation>
    </message>
    <message>
        <source>&amp;Fit Range...</source>
        <translation>&amp;Fit Range...</translation>
    </message>
    <message>
        <source>F&amp;it</source>
        <translation>F&amp;it</translation>
    </message>
    <message>
        <source>&amp;Line  y = A·x + B</source>
        <translation>&amp;Line  y = A·x + B</translation>
    </message>
    <message>
        <source>Through the &amp;Origin  y = A·x</source>
        <translation>Through the &amp;Origin  y = A·x</translation>
    </message>
    <message>
        <source>&amp;Exponential  y = C·e^(k·x)</source>
        <translation>&amp;Exponential  y = C·e^(k·x)</translation>
    </message>
    <message>
        <source>&amp;Power Law  y = C·x^n</source>
        <translation>&amp;Power Law  y = C·x^n</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic  y = A·ln x + B</source>
        <translation>Lo&amp;garithmic  y = A·ln x + B</translation>
    </message>
    <message>
        <source>&amp;Inverse  y = A/x + B</source>
        <translation>&amp;Inverse  y = A/x + B</translation>
    </message>
    <message>
        <source>&amp;Points</source>
        <translation>&amp;Points</translation>
    </message>
    <message>
        <source>&amp;New Series</source>
        <translation>&amp;New Series</translation>
    </message>
    <message>
        <source>&amp;Remove Series</source>
        <translation>&amp;Remove Series</translation>
    </message>
    <message>
        <source>&amp;Series...</source>
        <translation>&amp;Series...</translation>
    </message>
    <message>
        <source>&amp;Paste as New Series</source>
        <translation>&amp;Paste as New Series</translation>
    </message>
    <message>
        <source>&amp;Import as New Series...</source>
        <translation>&amp;Import as New Series...</translation>
    </message>
    <message>
        <source>Residuals of &amp;Every Series</source>
        <translation>Residuals of &amp;Every Series</translation>
    </message>
    <message>
        <source>Copy A and B as Te&amp;xt</source>
        <translation>Copy A and B as Te&amp;xt</translation>
    </message>
    <message>
        <source>Copy A and B as &amp;ASCII</source>
        <translation>Copy A and B as &amp;ASCII</translation>
    </message>
    <message>
        <source>Copy A and B for La&amp;TeX</source>
        <translation>Copy A and B for La&amp;TeX</translation>
    </message>
    <message>
        <source>&amp;Formula...</source>
        <translation>&amp;Formula...</translation>
    </message>
    <message>
        <source>&amp;Coordinates...</source>
        <translation>&amp;Coordinates...</translation>
    </message>
    <message>
        <source>Measure &amp;Live...</source>
        <translation>Measure &amp;Live...</translation>
    </message>
    <message>
        <source>Print &amp;Report...</source>
        <translation>Print &amp;Report...</translation>
    </message>
    <message>
        <source>Copy Points &amp;with Residuals</source>
        <translation>Copy Points &amp;with Residuals</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source> ERROR : xmin = xmax OR ymin = ymax </source>
        <translation> ERROR : xmin = xmax OR ymin = ymax </translation>
    </message>
    <message>
        <source> ERROR : the range is too wide to draw </source>
        <translation> ERROR : the range is too wide to draw </translation>
    </message>
    <message>
        <source>VELL results</source>
        <translation>VELL results</translation>
    </message>
    <message>
        <source> error = </source>
        <translation> error = </translation>
    </message>
    <message>
        <source>: no fit</source>
        <translation>: no fit</translation>
    </message>
    <message>
        <source> (scatter)</source>
        <translation> (scatter)</translation>
    </message>
    <message>
        <source> ERROR : the range cannot be drawn </source>
        <translation> ERROR : the range cannot be drawn </translation>
    </message>
    <message>
        <source>N = %1 of %2</source>
        <translation>N = %1 of %2</translation>
    </message>
    <message>
        <source> ERROR : a logarithmic axis needs a range above 0 </source>
        <translation> ERROR : a logarithmic axis needs a range above 0 </translation>
    </message>
    <message>
        <source>no fit</source>
        <translation>no fit</translation>
    </message>
    <message>
        <source> (held)</source>
        <translation> (held)</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>Name the file with .png, .svg or .pdf at the end; the ending chooses the kind of picture.</source>
        <translation>Name the file with .png, .svg or .pdf at the end; the ending chooses the kind of picture.</translation>
    </message>
    <message>
        <source>Export Plot</source>
        <translation>Export Plot</translation>
    </message>
    <message>
        <source>Exported the plot to %1</source>
        <translation>Exported the plot to %1</translation>
    </message>
</context>
<context>
    <name>PointTable</name>
    <message>
        <source>More than 3·%1 (%2) from the line: a likely outlier</source>
        <translation>More than 3·%1 (%2) from the line: a likely outlier</translation>
    </message>
    <message>
        <source>not a number (write 3.9, exponent as 2.5E3)</source>
        <translation>not a number (write 3.9, exponent as 2.5E3)</translation>
    </message>
    <message>
        <source>Ticked: the point is in the fit. Space ticks or clears the selected rows.</source>
        <translation>Ticked: the point is in the fit. Space ticks or clears the selected rows.</translation>
    </message>
    <message>
        <source>in fit</source>
        <translation>in fit</translation>
    </message>
    <message>
        <source>Just added: in the fit once its X or Y is typed</source>
        <translation>Just added: in the fit once its X or Y is typed</translation>
    </message>
    <message>
        <source>Outside the fit&apos;s x range</source>
        <translation>Outside the fit&apos;s x range</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>outside</translation>
    </message>
    <message>
        <source>an error is a number from 0 up or a share of the value (2%), or empty for none</source>
        <translation>an error is a number from 0 up or a share of the value (2%), or empty for none</translation>
    </message>
    <message>
        <source>The fit cannot take this point (the logarithm of a y or x not above 0, a coordinate with no value there): it is left out</source>
        <translation>The fit cannot take this point (the logarithm of a y or x not above 0, a coordinate with no value there): it is left out</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>not taken</translation>
    </message>
</context>
<context>
    <name>PointsClipboard</name>
    <message>
        <source>Copied 1 row</source>
        <translation>Copied 1 row</translation>
    </message>
    <message>
        <source>Copied %1 rows</source>
        <translation>Copied %1 rows</translation>
    </message>
    <message>
        <source>Paste Points</source>
        <translation>Paste Points</translation>
    </message>
    <message>
        <source>The clipboard&apos;s points could not be pasted; nothing was inserted.</source>
        <translation>The clipboard&apos;s points could not be pasted; nothing was inserted.</translation>
    </message>
    <message>
        <source>Pasted 1 point</source>
        <translation>Pasted 1 point</translation>
    </message>
    <message>
        <source>Pasted %1 points</source>
        <translation>Pasted %1 points</translation>
    </message>
    <message>
        <source>; lines passed over as no points: %1</source>
        <translation>; lines passed over as no points: %1</translation>
    </message>
    <message>
        <source>Copied 1 row with the fit</source>
        <translation>Copied 1 row with the fit</translation>
    </message>
    <message>
        <source>Copied %1 rows with the fit</source>
        <translation>Copied %1 rows with the fit</translation>
    </message>
</context>
<context>
    <name>PointsFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe or a device); only files are read.</source>
        <translation>It is not a regular file (a pipe or a device); only files are read.</translation>
    </message>
    <message>
        <source>It is %1; files up to %2 (a quarter of the memory this program may use) are read.</source>
        <translation>It is %1; files up to %2 (a quarter of the memory this program may use) are read.</translation>
    </message>
    <message>
        <source>The file changed while it was read; nothing was taken from it.</source>
        <translation>The file changed while it was read; nothing was taken from it.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>field %1 &quot;%2&quot; is not a number</source>
        <translation>field %1 &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>field %1 &quot;%2&quot; is not a finite number</source>
        <translation>field %1 &quot;%2&quot; is not a finite number</translation>
    </message>
    <message>
        <source>field %1 &quot;%2&quot; is beyond the range of a double</source>
        <translation>field %1 &quot;%2&quot; is beyond the range of a double</translation>
    </message>
    <message>
        <source>field %1 &quot;%2&quot; is negative; an error is never below 0</source>
        <translation>field %1 &quot;%2&quot; is negative; an error is never below 0</translation>
    </message>
    <message>
        <source>field %1 is missing</source>
        <translation>field %1 is missing</translation>
    </message>
    <message>
        <source>only one field; a point needs x and y</source>
        <translation>only one field; a point needs x and y</translation>
    </message>
    <message>
        <source>a quoted field has no closing quote</source>
        <translation>a quoted field has no closing quote</translation>
    </message>
    <message>
        <source>s0 &quot;%1&quot; is not a number</source>
        <translation>s0 &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>s0 &quot;%1&quot; is negative; an error is never below 0</source>
        <translation>s0 &quot;%1&quot; is negative; an error is never below 0</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not report or classic; left out</source>
        <translation>%1 &quot;%2&quot; is not report or classic; left out</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not on or off; left out</source>
        <translation>%1 &quot;%2&quot; is not on or off; left out</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a width from 40 to 400 mm; left out</source>
        <translation>%1 &quot;%2&quot; is not a width from 40 to 400 mm; left out</translation>
    </message>
    <message>
        <source>the last line is incomplete and was left out</source>
        <translation>the last line is incomplete and was left out</translation>
    </message>
    <message>
        <source>the title was cut to its first %1 characters</source>
        <translation>the title was cut to its first %1 characters</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>more than %1 points</translation>
    </message>
    <message>
        <source>no points (line %1 was read as a header)</source>
        <translation>no points (line %1 was read as a header)</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>no points</translation>
    </message>
    <message>
        <source>... and %1 more errors</source>
        <translation>... and %1 more errors</translation>
    </message>
    <message>
        <source>field %1 &quot;%2&quot; may be thousands or a decimal fraction: its point or comma does not say which</source>
        <translation>field %1 &quot;%2&quot; may be thousands or a decimal fraction: its point or comma does not say which</translation>
    </message>
    <message>
        <source>1 row without x was left out</source>
        <translation>1 row without x was left out</translation>
    </message>
    <message>
        <source>%1 rows without x were left out</source>
        <translation>%1 rows without x were left out</translation>
    </message>
    <message>
        <source>1 row without y was left out</source>
        <translation>1 row without y was left out</translation>
    </message>
    <message>
        <source>%1 rows without y were left out</source>
        <translation>%1 rows without y were left out</translation>
    </message>
    <message>
        <source>1 NUL byte was passed over</source>
        <translation>1 NUL byte was passed over</translation>
    </message>
    <message>
        <source>%1 NUL bytes were passed over</source>
        <translation>%1 NUL bytes were passed over</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a list of point positions such as 3,7-9; left out</source>
        <translation>%1 &quot;%2&quot; is not a list of point positions such as 3,7-9; left out</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a range of x such as 1.5:10; left out</source>
        <translation>%1 &quot;%2&quot; is not a range of x such as 1.5:10; left out</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a law vell fits (line, origin, exp, power, log, inverse); left out</source>
        <translation>%1 &quot;%2&quot; is not a law vell fits (line, origin, exp, power, log, inverse); left out</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a place for the legend (auto, top left, top right, bottom right, bottom left, right, below); left out</source>
        <translation>%1 &quot;%2&quot; is not a place for the legend (auto, top left, top right, bottom right, bottom left, right, below); left out</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a list of parameters&apos; values such as A=1; tau=2; left out</source>
        <translation>%1 &quot;%2&quot; is not a list of parameters&apos; values such as A=1; tau=2; left out</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a quantity such as g = 4*pi^2/A; left out</source>
        <translation>%1 &quot;%2&quot; is not a quantity such as g = 4*pi^2/A; left out</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a coordinate&apos;s formula of x and y such as y^2; left out</source>
        <translation>%1 &quot;%2&quot; is not a coordinate&apos;s formula of x and y such as y^2; left out</translation>
    </message>
    <message>
        <source>more than %1 series; a document holds no more</source>
        <translation>more than %1 series; a document holds no more</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is cut short or is not a recovery file</source>
        <translation>it is cut short or is not a recovery file</translation>
    </message>
    <message>
        <source>the name of the file the points came from does not read</source>
        <translation>the name of the file the points came from does not read</translation>
    </message>
    <message>
        <source>it holds another number of points than it says</source>
        <translation>it holds another number of points than it says</translation>
    </message>
    <message>
        <source>A recovery file could not be read, so nothing was restored from it: %1.</source>
        <translation>A recovery file could not be read, so nothing was restored from it: %1.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>It was kept as %1.</translation>
    </message>
    <message>
        <source>Recovery works again: unsaved points are kept.</source>
        <translation>Recovery works again: unsaved points are kept.</translation>
    </message>
    <message>
        <source>Recovery is paused: %1. Unsaved points are not kept if vell is closed unexpectedly; the last ones kept are safe. It goes on by itself once it can write again.</source>
        <translation>Recovery is paused: %1. Unsaved points are not kept if vell is closed unexpectedly; the last ones kept are safe. It goes on by itself once it can write again.</translation>
    </message>
    <message>
        <source>vell was closed unexpectedly with %1 unsaved points. Restore them?</source>
        <translation>vell was closed unexpectedly with %1 unsaved points. Restore them?</translation>
    </message>
    <message>
        <source>They came from %1.</source>
        <translation>They came from %1.</translation>
    </message>
    <message>
        <source>the folder cannot be made: </source>
        <translation>the folder cannot be made: </translation>
    </message>
    <message>
        <source>Recovery is off: %1 cannot be written (%2). Unsaved points are not kept if vell is closed unexpectedly.</source>
        <translation>Recovery is off: %1 cannot be written (%2). Unsaved points are not kept if vell is closed unexpectedly.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restore</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>common S0</source>
        <translation>common S0</translation>
    </message>
    <message>
        <source>weighted by σy</source>
        <translation>weighted by σy</translation>
    </message>
    <message>
        <source>errors in x and y (York)</source>
        <translation>errors in x and y (York)</translation>
    </message>
    <message>
        <source> (scatter)</source>
        <translation> (scatter)</translation>
    </message>
    <message>
        <source>fit = %1</source>
        <translation>fit = %1</translation>
    </message>
    <message>
        <source>iterations = %1</source>
        <translation>iterations = %1</translation>
    </message>
    <message>
        <source>%1 (errors scaled by √(χ²/ν))</source>
        <translation>%1 (errors scaled by √(χ²/ν))</translation>
    </message>
    <message>
        <source>%1 (from the scatter)</source>
        <translation>%1 (from the scatter)</translation>
    </message>
    <message>
        <source>No result: point %1 has a y error of 0 (its own σy, or S0 for it), so its weight is infinite.</source>
        <translation>No result: point %1 has a y error of 0 (its own σy, or S0 for it), so its weight is infinite.</translation>
    </message>
    <message>
        <source>No result: one point; a line needs two.</source>
        <translation>No result: one point; a line needs two.</translation>
    </message>
    <message>
        <source>No result: all x are equal, so no line can be fitted.</source>
        <translation>No result: all x are equal, so no line can be fitted.</translation>
    </message>
    <message>
        <source>No result: %1 points for %2 free parameters; a fit needs at least as many points as parameters.</source>
        <translation>No result: %1 points for %2 free parameters; a fit needs at least as many points as parameters.</translation>
    </message>
    <message>
        <source>No result: the fit did not converge in %1 steps.</source>
        <translation>No result: the fit did not converge in %1 steps.</translation>
    </message>
    <message>
        <source>No result: the model is not defined at point %1 (x = %2).</source>
        <translation>No result: the model is not defined at point %1 (x = %2).</translation>
    </message>
    <message>
        <source>No result: the parameters %1 are not determined by these points.</source>
        <translation>No result: the parameters %1 are not determined by these points.</translation>
    </message>
    <message>
        <source>No result: no parameters were found where the model has a value at every point.</source>
        <translation>No result: no parameters were found where the model has a value at every point.</translation>
    </message>
    <message>
        <source>No result: the fit with errors in x and y did not settle on a slope in %1 passes.</source>
        <translation>No result: the fit with errors in x and y did not settle on a slope in %1 passes.</translation>
    </message>
    <message>
        <source>No result: with these errors in x and y the best line is vertical, which has no slope.</source>
        <translation>No result: with these errors in x and y the best line is vertical, which has no slope.</translation>
    </message>
    <message>
        <source> (no fit)</source>
        <translation> (no fit)</translation>
    </message>
    <message>
        <source> (not rounded: its error is 0)</source>
        <translation> (not rounded: its error is 0)</translation>
    </message>
    <message>
        <source> (not rounded: its error is infinite)</source>
        <translation> (not rounded: its error is infinite)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>No result: no point is in the fit; a line needs two.</source>
        <translation>No result: no point is in the fit; a line needs two.</translation>
    </message>
    <message>
        <source>y ≤ 0</source>
        <translation>y ≤ 0</translation>
    </message>
    <message>
        <source>x ≤ 0 or y ≤ 0</source>
        <translation>x ≤ 0 or y ≤ 0</translation>
    </message>
    <message>
        <source>x ≤ 0</source>
        <translation>x ≤ 0</translation>
    </message>
    <message>
        <source>x = 0</source>
        <translation>x = 0</translation>
    </message>
    <message>
        <source>1 point with %1 left out</source>
        <translation>1 point with %1 left out</translation>
    </message>
    <message>
        <source>%1 points with %2 left out</source>
        <translation>%1 points with %2 left out</translation>
    </message>
    <message>
        <source>law = %1</source>
        <translation>law = %1</translation>
    </message>
    <message>
        <source>No result: no point is in the fit; a line through the origin needs one.</source>
        <translation>No result: no point is in the fit; a line through the origin needs one.</translation>
    </message>
    <message>
        <source>No result: every x is 0, so no line through the origin can be fitted.</source>
        <translation>No result: every x is 0, so no line through the origin can be fitted.</translation>
    </message>
    <message>
        <source>model = %1</source>
        <translation>model = %1</translation>
    </message>
    <message>
        <source>No result: the fit was stopped before it ended.</source>
        <translation>No result: the fit was stopped before it ended.</translation>
    </message>
    <message>
        <source>%1: the fit has no parameter %2</source>
        <translation>%1: the fit has no parameter %2</translation>
    </message>
    <message>
        <source> (first order only roughly: the formula bends within its error)</source>
        <translation> (first order only roughly: the formula bends within its error)</translation>
    </message>
    <message>
        <source>%1 = %2 (held)</source>
        <translation>%1 = %2 (held)</translation>
    </message>
    <message>
        <source>No result: the line&apos;s slope or intercept is beyond the range of numbers (about 1.8·10³⁰⁸); give x or y in other units.</source>
        <translation>No result: the line&apos;s slope or intercept is beyond the range of numbers (about 1.8·10³⁰⁸); give x or y in other units.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>this program may not write there</source>
        <translation>this program may not write there</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>the disk reported an input/output error</translation>
    </message>
</context>
<context>
    <name>SerialPorts</name>
    <message>
        <source>There is no device at %1: is it plugged in? Choose it again from the list.</source>
        <translation>There is no device at %1: is it plugged in? Choose it again from the list.</translation>
    </message>
    <message>
        <source>You may not use %1: add yourself to the group dialout (sudo usermod -aG dialout $USER), then log out and in.</source>
        <translation>You may not use %1: add yourself to the group dialout (sudo usermod -aG dialout $USER), then log out and in.</translation>
    </message>
    <message>
        <source>%1 is in use by another program, such as the Arduino IDE&apos;s serial monitor: close it.</source>
        <translation>%1 is in use by another program, such as the Arduino IDE&apos;s serial monitor: close it.</translation>
    </message>
    <message>
        <source>The device on %1 went away (unplugged?). The points read stay; plug it in and Start goes on.</source>
        <translation>The device on %1 went away (unplugged?). The points read stay; plug it in and Start goes on.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>The lines do not read at %1 baud; is the speed right?</source>
        <translation>The lines do not read at %1 baud; is the speed right?</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <source>Series %1</source>
        <translation>Series %1</translation>
    </message>
    <message>
        <source>Shown on the plot</source>
        <translation>Shown on the plot</translation>
    </message>
    <message>
        <source>Add a series to compare its line with this one.</source>
        <translation>Add a series to compare its line with this one.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;New Series</source>
        <translation>&amp;New Series</translation>
    </message>
    <message>
        <source>&amp;Remove Series</source>
        <translation>&amp;Remove Series</translation>
    </message>
    <message>
        <source>Import as New Series</source>
        <translation>Import as New Series</translation>
    </message>
    <message>
        <source>The points in %1 could not be read; nothing was added.</source>
        <translation>The points in %1 could not be read; nothing was added.</translation>
    </message>
    <message>
        <source>New Series</source>
        <translation>New Series</translation>
    </message>
    <message>
        <source>A document holds at most %1 series; nothing was added.</source>
        <translation>A document holds at most %1 series; nothing was added.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Type x and y; Enter adds a point; File › Open reads a file</source>
        <translation>Type x and y; Enter adds a point; File › Open reads a file</translation>
    </message>
</context>
<context>
    <name>TableFindings</name>
    <message>
        <source>1 line before the data</source>
        <translation>1 line before the data</translation>
    </message>
    <message>
        <source>%1 lines before the data</source>
        <translation>%1 lines before the data</translation>
    </message>
    <message>
        <source>1 line after the data</source>
        <translation>1 line after the data</translation>
    </message>
    <message>
        <source>%1 lines after the data</source>
        <translation>%1 lines after the data</translation>
    </message>
    <message>
        <source>the row number</source>
        <translation>the row number</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>column %1 &quot;%2&quot;</source>
        <translation>column %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>decimal commas</source>
        <translation>decimal commas</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>read as %1</translation>
    </message>
    <message>
        <source>its other column</source>
        <translation>its other column</translation>
    </message>
    <message>
        <source>its other %1 columns</source>
        <translation>its other %1 columns</translation>
    </message>
    <message>
        <source>its header</source>
        <translation>its header</translation>
    </message>
    <message>
        <source>its %1</source>
        <translation>its %1</translation>
    </message>
    <message>
        <source>its comments</source>
        <translation>its comments</translation>
    </message>
    <message>
        <source>its bad line</source>
        <translation>its bad line</translation>
    </message>
    <message>
        <source>its %1 bad lines</source>
        <translation>its %1 bad lines</translation>
    </message>
    <message>
        <source>its incomplete last line</source>
        <translation>its incomplete last line</translation>
    </message>
    <message>
        <source>its clock times</source>
        <translation>its clock times</translation>
    </message>
    <message>
        <source>the order of its columns</source>
        <translation>the order of its columns</translation>
    </message>
    <message>
        <source>its separators and decimal marks</source>
        <translation>its separators and decimal marks</translation>
    </message>
    <message>
        <source>its encoding (%1)</source>
        <translation>its encoding (%1)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>all %1 tables</source>
        <translation>all %1 tables</translation>
    </message>
    <message>
        <source>table %1 of %2</source>
        <translation>table %1 of %2</translation>
    </message>
    <message>
        <source>1 line inside the data</source>
        <translation>1 line inside the data</translation>
    </message>
    <message>
        <source>%1 lines inside the data</source>
        <translation>%1 lines inside the data</translation>
    </message>
    <message>
        <source>its line inside the data</source>
        <translation>its line inside the data</translation>
    </message>
    <message>
        <source>its %1 lines inside the data</source>
        <translation>its %1 lines inside the data</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Reading %1…</source>
        <translation>Reading %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Could not open %1.</translation>
    </message>
</context>
<context>
    <name>Tr</name>
    <message>
        <source>Point %1: x = %2, y = %3</source>
        <translation>Point %1: x = %2, y = %3</translation>
    </message>
    <message>
        <source> (left out of the fit)</source>
        <translation> (left out of the fit)</translation>
    </message>
    <message>
        <source> (outside the fit&apos;s range)</source>
        <translation> (outside the fit&apos;s range)</translation>
    </message>
    <message>
        <source>Series %1</source>
        <translation>Series %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Run %1</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Edit Point %1</source>
        <translation>Edit Point %1</translation>
    </message>
    <message>
        <source>Edit Errors of Point %1</source>
        <translation>Edit Errors of Point %1</translation>
    </message>
    <message>
        <source>Edit S0</source>
        <translation>Edit S0</translation>
    </message>
    <message>
        <source>Edit Titles</source>
        <translation>Edit Titles</translation>
    </message>
    <message>
        <source>Add Point</source>
        <translation>Add Point</translation>
    </message>
    <message>
        <source>Insert %1 Points</source>
        <translation>Insert %1 Points</translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation>Remove Point</translation>
    </message>
    <message>
        <source>Remove %1 Points</source>
        <translation>Remove %1 Points</translation>
    </message>
    <message>
        <source>Bring Back Point %1</source>
        <translation>Bring Back Point %1</translation>
    </message>
    <message>
        <source>Leave Out Point %1</source>
        <translation>Leave Out Point %1</translation>
    </message>
    <message>
        <source>Bring Back %1 Points</source>
        <translation>Bring Back %1 Points</translation>
    </message>
    <message>
        <source>Leave Out %1 Points</source>
        <translation>Leave Out %1 Points</translation>
    </message>
    <message>
        <source>Fit Every X</source>
        <translation>Fit Every X</translation>
    </message>
    <message>
        <source>Set Fit Range</source>
        <translation>Set Fit Range</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>Fit %1</translation>
    </message>
    <message>
        <source>Add Series %1</source>
        <translation>Add Series %1</translation>
    </message>
    <message>
        <source>Remove Series %1</source>
        <translation>Remove Series %1</translation>
    </message>
    <message>
        <source>Rename Series</source>
        <translation>Rename Series</translation>
    </message>
    <message>
        <source>Show Series</source>
        <translation>Show Series</translation>
    </message>
    <message>
        <source>Hide Series</source>
        <translation>Hide Series</translation>
    </message>
    <message>
        <source>Edit Parameters</source>
        <translation>Edit Parameters</translation>
    </message>
    <message>
        <source>Fit y = %1</source>
        <translation>Fit y = %1</translation>
    </message>
    <message>
        <source>Edit Quantities</source>
        <translation>Edit Quantities</translation>
    </message>
    <message>
        <source>Set Coordinates</source>
        <translation>Set Coordinates</translation>
    </message>
    <message>
        <source>Change the Plot&apos;s Look</source>
        <translation>Change the Plot&apos;s Look</translation>
    </message>
    <message>
        <source>Measure %1</source>
        <translation>Measure %1</translation>
    </message>
</context>
<context>
    <name>VellMain</name>
    <message>
        <source>S0 is an error, never below 0: it stays %1</source>
        <translation>S0 is an error, never below 0: it stays %1</translation>
    </message>
    <message>
        <source>A figure is %1 to %2 mm wide; the plot stays %3 mm</source>
        <translation>A figure is %1 to %2 mm wide; the plot stays %3 mm</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Plot Options</source>
        <translation>Plot Options</translation>
    </message>
    <message>
        <source>Point Table</source>
        <translation>Point Table</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Untitled %1</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Measure Live</source>
        <translation>Measure Live</translation>
    </message>
</context>
</TS>
