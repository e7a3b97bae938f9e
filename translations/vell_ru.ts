<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Catalogue</name>
    <message>
        <source>polynomial of degree 2</source>
        <translation>многочлен степени 2</translation>
    </message>
    <message>
        <source>polynomial of degree 3</source>
        <translation>многочлен степени 3</translation>
    </message>
    <message>
        <source>polynomial of degree 4</source>
        <translation>многочлен степени 4</translation>
    </message>
    <message>
        <source>polynomial of degree 5</source>
        <translation>многочлен степени 5</translation>
    </message>
    <message>
        <source>polynomial of degree 6</source>
        <translation>многочлен степени 6</translation>
    </message>
    <message>
        <source>Gaussian peak</source>
        <translation>пик Гаусса</translation>
    </message>
    <message>
        <source>Gaussian peak on a constant</source>
        <translation>пик Гаусса на постоянном фоне</translation>
    </message>
    <message>
        <source>Gaussian peak on a line</source>
        <translation>пик Гаусса на линейном фоне</translation>
    </message>
    <message>
        <source>Lorentzian peak</source>
        <translation>пик Лоренца</translation>
    </message>
    <message>
        <source>Lorentzian peak on a constant</source>
        <translation>пик Лоренца на постоянном фоне</translation>
    </message>
    <message>
        <source>Lorentzian peak on a line</source>
        <translation>пик Лоренца на линейном фоне</translation>
    </message>
    <message>
        <source>damped oscillation</source>
        <translation>затухающие колебания</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>синусоида</translation>
    </message>
    <message>
        <source>exponential with an offset</source>
        <translation>экспонента со смещением</translation>
    </message>
    <message>
        <source>logistic growth</source>
        <translation>логистический рост</translation>
    </message>
    <message>
        <source>power with an offset</source>
        <translation>степенная функция со смещением</translation>
    </message>
    <message>
        <source>Shockley&apos;s diode</source>
        <translation>диод Шокли</translation>
    </message>
    <message>
        <source>driven oscillator&apos;s amplitude</source>
        <translation>амплитуда вынужденных колебаний</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>nothing to compare</source>
        <translation>сравнивать нечего</translation>
    </message>
    <message>
        <source>slopes agree, %1 apart</source>
        <translation>наклоны согласуются, различие %1</translation>
    </message>
    <message>
        <source>slopes differ by %1</source>
        <translation>наклоны различаются на %1</translation>
    </message>
    <message>
        <source>slopes differ, both exact</source>
        <translation>наклоны различаются, оба точны</translation>
    </message>
    <message>
        <source>slopes the same, both exact</source>
        <translation>наклоны совпадают, оба точны</translation>
    </message>
    <message>
        <source>intercepts agree, %1 apart</source>
        <translation>сдвиги согласуются, различие %1</translation>
    </message>
    <message>
        <source>intercepts differ by %1</source>
        <translation>сдвиги различаются на %1</translation>
    </message>
    <message>
        <source>intercepts differ, both exact</source>
        <translation>сдвиги различаются, оба точны</translation>
    </message>
    <message>
        <source>intercepts the same, both exact</source>
        <translation>сдвиги совпадают, оба точны</translation>
    </message>
    <message>
        <source>cannot be set against %1</source>
        <translation>нельзя сравнить с %1</translation>
    </message>
    <message>
        <source>agrees with %2 within %1</source>
        <translation>согласуется с %2 в пределах %1</translation>
    </message>
    <message>
        <source>differs from %2 by %1</source>
        <translation>отличается от %2 на %1</translation>
    </message>
    <message>
        <source>differs from %2, both exact</source>
        <translation>отличается от %2, оба точны</translation>
    </message>
    <message>
        <source>the points allow it</source>
        <translation>точки это допускают</translation>
    </message>
    <message>
        <source>the points allow them</source>
        <translation>точки это допускают</translation>
    </message>
    <message>
        <source>the points are against it</source>
        <translation>точки против этого</translation>
    </message>
    <message>
        <source>the points are against them</source>
        <translation>точки против этого</translation>
    </message>
    <message>
        <source>%1 σ (%2)</source>
        <translation>%1 σ (%2)</translation>
    </message>
    <message>
        <source>holding %1: χ² rises by %2 (%3), %4</source>
        <translation>закрепив %1: χ² растёт на %2 (%3), %4</translation>
    </message>
</context>
<context>
    <name>Coordinates</name>
    <message>
        <source>Coordinates</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>Fit and draw the points in coordinates worked out from the measured x and y, their errors carried: Y = y^2 for T² against L, X = 1/x, Y = ln(y). Empty: as measured. The points stay as measured.</source>
        <translation>Подгонять и рисовать точки в координатах, вычисленных из измеренных x и y, с перенесёнными ошибками: Y = y^2 для T² от L, X = 1/x, Y = ln(y). Пусто — как измерено. Сами точки остаются измеренными.</translation>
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
        <translation>&amp;Как измерено</translation>
    </message>
    <message>
        <source>The plot: %1 against %2.</source>
        <translation>График: %1 от %2.</translation>
    </message>
</context>
<context>
    <name>CopyResults</name>
    <message>
        <source>Copied the results</source>
        <translation>Результаты скопированы</translation>
    </message>
    <message>
        <source>Copied A and B</source>
        <translation>A и B скопированы</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG image, 300 dpi (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Рисунок PNG, 300 dpi (*.png);;Рисунок SVG (*.svg);;Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 мм</translation>
    </message>
    <message>
        <source>The figure&apos;s width on paper; its text grows from 8 to 10 points with it</source>
        <translation>Ширина рисунка на бумаге; его шрифт растёт с ней от 8 до 10 пунктов</translation>
    </message>
    <message>
        <source>The classic plot is 150 mm wide; the report style (Plot Options) takes other widths</source>
        <translation>Обычный график шириной 150 мм; другая ширина — у графика для отчёта (Параметры графика)</translation>
    </message>
    <message>
        <source>Export Plot</source>
        <translation>Экспорт графика</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>%1 mm, one column</source>
        <translation>%1 мм, одна колонка</translation>
    </message>
    <message>
        <source>%1 mm, two columns</source>
        <translation>%1 мм, две колонки</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Points (*.tsv *.csv *.txt *.dat);;All files (*)</source>
        <translation>Точки (*.tsv *.csv *.txt *.dat);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 точка</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>точек: %1</translation>
    </message>
    <message>
        <source>The points were read with changes.</source>
        <translation>Точки прочитаны с изменениями.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
    <message>
        <source>The file was left as it was.</source>
        <translation>Файл остался как был.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>The points in %1 could not be read; nothing was changed.</source>
        <translation>Точки из %1 прочитать не удалось; ничего не изменено.</translation>
    </message>
    <message>
        <source>Opened %1 from %2</source>
        <translation>Открыто из %2 — %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Импорт %1</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>Импортировано из %2 — %1</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>Заменить %1?</translation>
    </message>
    <message>
        <source> will be lost.</source>
        <translation> будут потеряны.</translation>
    </message>
    <message>
        <source>It exists already.</source>
        <translation>Он уже есть.</translation>
    </message>
    <message>
        <source>Save Points</source>
        <translation>Сохранить точки</translation>
    </message>
    <message>
        <source>Open Points</source>
        <translation>Открыть точки</translation>
    </message>
    <message>
        <source>Import Points</source>
        <translation>Импорт точек</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>what it holds now</source>
        <translation>то, что в нём сейчас</translation>
    </message>
    <message>
        <source>%1 series, %2</source>
        <translation>серий: %1, %2</translation>
    </message>
    <message>
        <source>No file was made.</source>
        <translation>Файл не создан.</translation>
    </message>
</context>
<context>
    <name>FitChoice</name>
    <message>
        <source>Fit Range</source>
        <translation>Диапазон подгонки</translation>
    </message>
    <message>
        <source>Fit the points whose x lies in this range. An end left empty is open.</source>
        <translation>Подгонять точки, чей x лежит в этом диапазоне. Пустой конец открыт.</translation>
    </message>
    <message>
        <source>&amp;From x:</source>
        <translation>&amp;От x:</translation>
    </message>
    <message>
        <source>&amp;To x:</source>
        <translation>&amp;До x:</translation>
    </message>
    <message>
        <source>&amp;Every X</source>
        <translation>&amp;Все x</translation>
    </message>
    <message>
        <source>An end is a number (write 3.9, exponent as 2.5E3), or empty.</source>
        <translation>Конец — число (пишите 3.9, порядок как 2.5E3) или пусто.</translation>
    </message>
    <message>
        <source>The range runs from the smaller x to the larger.</source>
        <translation>Диапазон идёт от меньшего x к большему.</translation>
    </message>
</context>
<context>
    <name>FitQualityPanel</name>
    <message>
        <source>s = √(Σ(y − A·x − B)²/ν), the scatter of the points about the line</source>
        <translation>s = √(Σ(y − A·x − B)²/ν), разброс точек около прямой</translation>
    </message>
    <message>
        <source>No fit: the x values do not spread.</source>
        <translation>Прямой нет: все x одинаковы.</translation>
    </message>
    <message>
        <source>Needs more than two points: ν = N − 2 must be above 0.</source>
        <translation>Нужно больше двух точек: ν = N − 2 должно быть больше 0.</translation>
    </message>
    <message>
        <source>Needs S0 above 0.</source>
        <translation>Нужна S0 больше 0.</translation>
    </message>
    <message>
        <source>no fit</source>
        <translation>нет прямой</translation>
    </message>
    <message>
        <source>N ≤ 2</source>
        <translation>N ≤ 2</translation>
    </message>
    <message>
        <source>S0 is 0</source>
        <translation>S0 = 0</translation>
    </message>
    <message>
        <source>How good is the fit</source>
        <translation>Качество подгонки</translation>
    </message>
    <message>
        <source>Points N</source>
        <translation>Точек N</translation>
    </message>
    <message>
        <source>The number of points</source>
        <translation>Число точек</translation>
    </message>
    <message>
        <source>Degrees of freedom ν</source>
        <translation>Степеней свободы ν</translation>
    </message>
    <message>
        <source>ν = N − 2</source>
        <translation>ν = N − 2</translation>
    </message>
    <message>
        <source>The square of the correlation coefficient K</source>
        <translation>Квадрат коэффициента корреляции K</translation>
    </message>
    <message>
        <source>χ² with S0</source>
        <translation>χ² с S0</translation>
    </message>
    <message>
        <source>χ²/ν: near 1 when S0 agrees with the scatter of the points</source>
        <translation>χ²/ν: близко к 1, когда S0 согласуется с разбросом точек</translation>
    </message>
    <message>
        <source>Q = P(so large a χ²)</source>
        <translation>Q = P(столь большого χ²)</translation>
    </message>
    <message>
        <source>Q = Γ(ν/2, χ²/2)/Γ(ν/2), the probability of a χ² at least this large by chance. Q near 0: S0 is too small, or a line does not fit; Q near 1: S0 is too large.</source>
        <translation>Q = Γ(ν/2, χ²/2)/Γ(ν/2), вероятность случайно получить χ² не меньше этого. Q около 0: S0 слишком мала или прямая не подходит; Q около 1: S0 слишком велика.</translation>
    </message>
    <message>
        <source>Scatter s</source>
        <translation>Разброс s</translation>
    </message>
    <message>
        <source>SA from the scatter</source>
        <translation>SA по разбросу</translation>
    </message>
    <message>
        <source>SA with s in place of S0: s·√(1/Σ(x − x̄)²). The Points dialog&apos;s SA follows from S0.</source>
        <translation>SA с s вместо S0: s·√(1/Σ(x − x̄)²). SA в окне точек следует из S0.</translation>
    </message>
    <message>
        <source>SB from the scatter</source>
        <translation>SB по разбросу</translation>
    </message>
    <message>
        <source>SB with s in place of S0: s·√(Σx²/(N·Σ(x − x̄)²)). The Points dialog&apos;s SB follows from S0.</source>
        <translation>SB с s вместо S0: s·√(Σx²/(N·Σ(x − x̄)²)). SB в окне точек следует из S0.</translation>
    </message>
    <message>
        <source>Use s as S0</source>
        <translation>Взять s как S0</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Копировать результаты</translation>
    </message>
    <message>
        <source>A and B rounded to their errors: the error keeps two significant digits when its first three are 100 to 354, one for 355 to 949, and 950 to 999 round up to 1000.</source>
        <translation>A и B, округлённые по их ошибкам: у ошибки две значащие цифры, когда её первые три от 100 до 354, одна — от 355 до 949, а от 950 до 999 она округляется до 1000.</translation>
    </message>
    <message>
        <source>common S0: every y has the error S0. Weighted by σy: each point weighs 1/σy², S0 standing for a σy not given. Errors in x and y: York et al., Am. J. Phys. 72 (2004) 367.</source>
        <translation>общая S0: у каждого y ошибка S0. С весами по σy: вес точки 1/σy², S0 вместо неуказанной σy. Ошибки по x и y: York et al., Am. J. Phys. 72 (2004) 367.</translation>
    </message>
    <message>
        <source>SA from the scatter (s = 8.888E-8)</source>
        <translation>SA по разбросу (s = 8.888E-8)</translation>
    </message>
    <message>
        <source>Sets S0 to the scatter s, so that χ²/ν becomes 1 (one step that Undo takes back).</source>
        <translation>Делает S0 равной разбросу s, чтобы χ²/ν стало 1 (один шаг, который отменяется).</translation>
    </message>
    <message>
        <source>Fit: </source>
        <translation>Подгонка: </translation>
    </message>
    <message>
        <source>, %1 passes</source>
        <translation>, проходов: %1</translation>
    </message>
    <message>
        <source>χ² (York&apos;s S)</source>
        <translation>χ² (S Йорка)</translation>
    </message>
    <message>
        <source>χ² with σy</source>
        <translation>χ² с σy</translation>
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
        <translation>Во сколько раз разброс точек больше указанных ошибок</translation>
    </message>
    <message>
        <source>SA scaled by √(χ²/ν)</source>
        <translation>SA, умноженная на √(χ²/ν)</translation>
    </message>
    <message>
        <source>SB scaled by √(χ²/ν)</source>
        <translation>SB, умноженная на √(χ²/ν)</translation>
    </message>
    <message>
        <source>All y are equal: the points have no correlation coefficient K.</source>
        <translation>Все y одинаковы: у точек нет коэффициента корреляции K.</translation>
    </message>
    <message>
        <source>no K</source>
        <translation>нет K</translation>
    </message>
    <message>
        <source>Past the range of numbers: the errors are too small beside the scatter.</source>
        <translation>За пределами диапазона чисел: ошибки слишком малы рядом с разбросом.</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>слишком велико</translation>
    </message>
    <message>
        <source>, converged in %1 steps</source>
        <translation>, сошлась за %1 шагов</translation>
    </message>
    <message>
        <source>R² = 1 − RSS/Σ(y − ȳ)², the share of the spread of y the model accounts for</source>
        <translation>R² = 1 − RSS/Σ(y − ȳ)², доля разброса y, которую объясняет модель</translation>
    </message>
    <message>
        <source>&amp;Quantities:</source>
        <translation>&amp;Величины:</translation>
    </message>
    <message>
        <source>g = 4*pi^2/A vs 9.81 ± 0.01; tau = -1/k</source>
        <translation>g = 4*pi^2/A vs 9.81 ± 0.01; tau = -1/k</translation>
    </message>
    <message>
        <source>Quantities worked out from the fit&apos;s parameters (A, B; C, k or n of a law; a formula&apos;s own), each name = formula, separated by ;. After vs, the value it should have, with or without its error.</source>
        <translation>Величины, вычисляемые по параметрам подгонки (A, B; C, k или n закона; параметры своей формулы): имя = формула, через ;. После vs — значение, которое должно получиться, с ошибкой или без.</translation>
    </message>
    <message>
        <source> (S0 = %1 % of |y|)</source>
        <translation> (S0 = %1 % от |y|)</translation>
    </message>
    <message>
        <source>R² = 1 − RSS/Σy², the share of Σy² the line through the origin accounts for; not K²</source>
        <translation>R² = 1 − RSS/Σy², доля Σy², которую объясняет прямая через начало координат; это не K²</translation>
    </message>
</context>
<context>
    <name>FormControls</name>
    <message>
        <source>write a whole number, such as 3</source>
        <translation>пишите целое число, например 3</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>пишите %1</translation>
    </message>
    <message>
        <source>write a number, such as 3.9</source>
        <translation>пишите число, например 3.9</translation>
    </message>
    <message>
        <source>, exponent as 2.5E3</source>
        <translation>, порядок как 2.5E3</translation>
    </message>
    <message>
        <source>not a number; still using %1 (%2)</source>
        <translation>не число; пока остаётся %1 (%2)</translation>
    </message>
    <message>
        <source>The text was cut to %1 characters.</source>
        <translation>Текст обрезан до %1 знаков.</translation>
    </message>
    <message>
        <source>, or a share of the value, such as 2 %</source>
        <translation>, или долю значения, например 2 %</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>Point №</source>
        <translation>Точка №</translation>
    </message>
    <message>
        <source>из</source>
        <translation>из</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Первая точка</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Предыдущая точка</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Следующая точка</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>Last point</source>
        <translation>Последняя точка</translation>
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
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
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
        <translation>Ось X</translation>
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
        <translation>Ось Y</translation>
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
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <source>Draw VELL Data</source>
        <translation>Прямая и результаты</translation>
    </message>
    <message>
        <source>Р В</source>
        <translation>Перерисовать</translation>
    </message>
    <message>
        <source>Repaint the plot</source>
        <translation>Перерисовать график</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print the plot</source>
        <translation>Напечатать график</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>Ось X</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>&amp;Report style</source>
        <translation>Для о&amp;тчёта</translation>
    </message>
    <message>
        <source>Width, mm</source>
        <translation>Ширина, мм</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Прямая</translation>
    </message>
    <message>
        <source>Le&amp;gend</source>
        <translation>&amp;Легенда</translation>
    </message>
    <message>
        <source>&amp;Band</source>
        <translation>Пол&amp;оса</translation>
    </message>
    <message>
        <source>Re&amp;siduals</source>
        <translation>Ост&amp;атки</translation>
    </message>
    <message>
        <source>L&amp;og axes</source>
        <translation>Лог. &amp;шкалы</translation>
    </message>
    <message>
        <source>Logarithmic axes where the law fitted takes logarithms: on them it is a straight line</source>
        <translation>Логарифмические шкалы там, где подгоняемый закон берёт логарифмы: на них он — прямая</translation>
    </message>
    <message>
        <source>Legend place</source>
        <translation>Место легенды</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>Outside, right</source>
        <translation>Снаружи, справа</translation>
    </message>
    <message>
        <source>Outside, below</source>
        <translation>Снаружи, снизу</translation>
    </message>
    <message>
        <source>Where the report style puts its legend; Automatic: where it hides no point, else outside the plot</source>
        <translation>Где стиль отчёта помещает легенду; «Автоматически» — где она не закрывает ни одной точки, иначе вне графика</translation>
    </message>
    <message>
        <source>&amp;Quantities</source>
        <translation>&amp;Величины</translation>
    </message>
    <message>
        <source>The quantities worked out from the fit in the report style&apos;s legend</source>
        <translation>Величины, вычисленные по подгонке, в легенде графика для отчёта</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>A formula of your own</source>
        <translation>Своя формула</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Модель:</translation>
    </message>
    <message>
        <source>A*exp(-x/tau) + C</source>
        <translation>A*exp(-x/tau) + C</translation>
    </message>
    <message>
        <source>A formula of x: + − * / ^, brackets, exp ln log10 sqrt abs sin cos tan asin acos atan sinh cosh tanh, pi and e. Every other name is a parameter to fit. Empty: the Fit menu&apos;s law is fitted.</source>
        <translation>Формула от x: + − * / ^, скобки, exp ln log10 sqrt abs sin cos tan asin acos atan sinh cosh tanh, pi и e. Любое другое имя — подгоняемый параметр. Пусто: подгоняется закон из меню «Подгонка».</translation>
    </message>
    <message>
        <source>&amp;y =</source>
        <translation>&amp;y =</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Закреплён</translation>
    </message>
    <message>
        <source>Value ± error</source>
        <translation>Значение ± ошибка</translation>
    </message>
    <message>
        <source>Where the fit starts; empty: found from the data. A held parameter stays at this value.</source>
        <translation>С чего начинается подгонка; пусто — находится по данным. Закреплённый параметр остаётся на этом значении.</translation>
    </message>
    <message>
        <source>Held at its start value, not fitted: it counts in no degree of freedom.</source>
        <translation>Закреплён на начальном значении и не подгоняется: степень свободы на него не тратится.</translation>
    </message>
    <message>
        <source>Correlations of the fitted parameters:</source>
        <translation>Корреляции подогнанных параметров:</translation>
    </message>
    <message>
        <source>Near ±1, two parameters are hard to tell apart with these points: their errors grow together.</source>
        <translation>Около ±1 эти точки плохо различают два параметра: их ошибки растут вместе.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number; the start of %2 stays as it was.</source>
        <translation>«%1» — не число; начальное значение %2 осталось прежним.</translation>
    </message>
    <message>
        <source>Scaled by √(χ²/ν)</source>
        <translation>Умножена на √(χ²/ν)</translation>
    </message>
    <message>
        <source>From the scatter</source>
        <translation>По разбросу</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (закреплён)</translation>
    </message>
    <message>
        <source>± from the scatter of the points, s·√diag((JᵀJ)⁻¹), since no errors are given (S0 = 0).</source>
        <translation>± по разбросу точек, s·√diag((JᵀJ)⁻¹): ошибки не заданы (S0 = 0).</translation>
    </message>
    <message>
        <source>± from S0; the last column&apos;s from the scatter of the points, s·√diag((JᵀJ)⁻¹).</source>
        <translation>± по S0; в последнем столбце — по разбросу точек, s·√diag((JᵀJ)⁻¹).</translation>
    </message>
    <message>
        <source>± from the points&apos; errors; the last column&apos;s scaled by √(χ²/ν), as if the errors were that much larger.</source>
        <translation>± по ошибкам точек; в последнем столбце умножены на √(χ²/ν), как если бы ошибки были во столько раз больше.</translation>
    </message>
    <message>
        <source>The Fit menu&apos;s law is fitted. Type a formula of x, or choose a model.</source>
        <translation>Подгоняется закон из меню «Подгонка». Введите формулу от x или выберите модель.</translation>
    </message>
    <message>
        <source>Fitting… the results shown are the last ones. Escape stops the fit.</source>
        <translation>Идёт подгонка… показаны прежние результаты. Escape останавливает подгонку.</translation>
    </message>
    <message>
        <source>converged in 1 step</source>
        <translation>сошлась за 1 шаг</translation>
    </message>
    <message>
        <source>converged in %1 steps</source>
        <translation>сошлась за %1 шагов</translation>
    </message>
    <message>
        <source>Fitting y = %1… Escape stops it.</source>
        <translation>Подгонка y = %1… Escape останавливает её.</translation>
    </message>
    <message>
        <source>the formula is empty</source>
        <translation>формула пуста</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 cannot stand in a formula</source>
        <translation>«%1» в позиции %2 не может стоять в формуле</translation>
    </message>
    <message>
        <source>a number, a name or &apos;(&apos; is missing after position %2</source>
        <translation>после позиции %2 не хватает числа, имени или «(»</translation>
    </message>
    <message>
        <source>a number, a name or &apos;(&apos; is missing before &apos;%1&apos; at position %2</source>
        <translation>перед «%1» в позиции %2 не хватает числа, имени или «(»</translation>
    </message>
    <message>
        <source>a &apos;)&apos; is missing after position %2</source>
        <translation>после позиции %2 не хватает «)»</translation>
    </message>
    <message>
        <source>the &apos;)&apos; at position %2 has no &apos;(&apos; before it</source>
        <translation>у «)» в позиции %2 нет «(» перед ней</translation>
    </message>
    <message>
        <source>an operator is missing before &apos;%1&apos; at position %2</source>
        <translation>перед «%1» в позиции %2 не хватает знака действия</translation>
    </message>
    <message>
        <source>unknown function &apos;%1&apos;</source>
        <translation>неизвестная функция «%1»</translation>
    </message>
    <message>
        <source>the function &apos;%1&apos; at position %2 takes its argument in brackets: %1(x)</source>
        <translation>функция «%1» в позиции %2 берёт аргумент в скобках: %1(x)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2 is not a number</source>
        <translation>«%1» в позиции %2 — не число</translation>
    </message>
    <message>
        <source>more than 16 parameters: &apos;%1&apos; is one too many</source>
        <translation>больше 16 параметров: «%1» лишний</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Import %1</source>
        <translation>Импорт %1</translation>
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
        <translation>σy, &amp;ошибка y:</translation>
    </message>
    <message>
        <source>σx, x err&amp;or:</source>
        <translation>σx, о&amp;шибка x:</translation>
    </message>
    <message>
        <source>row number (1, 2, 3, ...)</source>
        <translation>номер строки (1, 2, 3, ...)</translation>
    </message>
    <message>
        <source>%1  (%2 numbers)</source>
        <translation>%1  (чисел: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Encoding: %1 · Separator: %2 · Decimal mark: %3</source>
        <translation>Кодировка: %1 · Разделитель: %2 · Десятичный знак: %3</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>запятая</translation>
    </message>
    <message>
        <source>point</source>
        <translation>точка</translation>
    </message>
    <message>
        <source>
Data: lines %1 to %2</source>
        <translation>
Данные: строки с %1 по %2</translation>
    </message>
    <message>
        <source> passed over)</source>
        <translation> пропущено)</translation>
    </message>
    <message>
        <source>
No table of numbers was found.</source>
        <translation>
Таблица чисел не найдена.</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>Одна точка</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>Точек %1</translation>
    </message>
    <message>
        <source> 1 line has an error:</source>
        <translation> В 1 строке ошибка:</translation>
    </message>
    <message>
        <source> %1 lines have errors:</source>
        <translation> Строк с ошибками: %1.</translation>
    </message>
    <message>
        <source>&amp;Skip 1 bad line</source>
        <translation>&amp;Пропустить 1 строку с ошибкой</translation>
    </message>
    <message>
        <source>&amp;Skip %1 bad lines</source>
        <translation>&amp;Пропустить строки с ошибками (%1)</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>табуляция</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>точка с запятой</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>пробелы</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Таблица:</translation>
    </message>
    <message>
        <source>table %1: lines %2 to %3</source>
        <translation>таблица %1: строки с %2 по %3</translation>
    </message>
    <message>
        <source>all %1 tables</source>
        <translation>все таблицы (%1)</translation>
    </message>
    <message>
        <source>, parted by line %1 &quot;%2&quot;</source>
        <translation>, разделены строкой %1 «%2»</translation>
    </message>
    <message>
        <source>Se&amp;parator:</source>
        <translation>&amp;Разделитель:</translation>
    </message>
    <message>
        <source>&amp;Decimal mark:</source>
        <translation>&amp;Десятичный знак:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Кодировка:</translation>
    </message>
    <message>
        <source>&amp;First line of data:</source>
        <translation>&amp;Начало данных, строка:</translation>
    </message>
    <message>
        <source>Each column ticked here becomes a series of its own, named after its column, against the same X</source>
        <translation>Каждый отмеченный здесь столбец станет отдельной серией с именем столбца и тем же X</translation>
    </message>
    <message>
        <source>&amp;More Y columns as series</source>
        <translation>&amp;Ещё столбцы Y как серии</translation>
    </message>
    <message>
        <source> Also as series: %1.</source>
        <translation> Также как серии: %1.</translation>
    </message>
    <message>
        <source> Columns %1 and %2 may be the errors of x and y: choose them under σx and σy if they are.</source>
        <translation> Столбцы %1 и %2, возможно, — погрешности x и y: выберите их как σx и σy, если это так.</translation>
    </message>
    <message>
        <source> Column %1 may be the errors of y: choose it under σy if it is.</source>
        <translation> Столбец %1, возможно, — погрешности y: выберите его как σy, если это так.</translation>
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
        <translation>Результаты</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 точка</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>Точек: %1</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>Отчёт напечатан</translation>
    </message>
</context>
<context>
    <name>LiveWindow</name>
    <message>
        <source>Measure Live</source>
        <translation>Измерение в реальном времени</translation>
    </message>
    <message>
        <source>The serial port the device is on; a port not listed may be typed, as /dev/ttyUSB0.</source>
        <translation>Последовательный порт, к которому подключён прибор; порт не из списка можно ввести, например /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>&amp;Look Again</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>Lists the ports again, as after plugging a device in.</source>
        <translation>Заново перечисляет порты — например, после подключения прибора.</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Порт:</translation>
    </message>
    <message>
        <source>The speed the device writes at: Serial.begin(9600) in an Arduino sketch is 9600.</source>
        <translation>Скорость, с которой пишет прибор: Serial.begin(9600) в скетче Arduino — это 9600.</translation>
    </message>
    <message>
        <source>&amp;Speed, baud:</source>
        <translation>&amp;Скорость, бод:</translation>
    </message>
    <message>
        <source>&amp;x is:</source>
        <translation>&amp;x — это:</translation>
    </message>
    <message>
        <source>&amp;y is:</source>
        <translation>&amp;y — это:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Ос&amp;тановить</translation>
    </message>
    <message>
        <source>No serial port is there: plug the device in and press Look Again, or type the port.</source>
        <translation>Последовательных портов нет: подключите прибор и нажмите «Обновить» или введите порт.</translation>
    </message>
    <message>
        <source>Choose the port the device is on.</source>
        <translation>Выберите порт, к которому подключён прибор.</translation>
    </message>
    <message>
        <source>%1: waiting for readings from %2 at %3 baud…</source>
        <translation>%1: ждём показаний с %2 на %3 бод…</translation>
    </message>
    <message>
        <source>%1 was undone: the recording stopped.</source>
        <translation>%1 отменён: запись остановлена.</translation>
    </message>
    <message>
        <source>Measure %1</source>
        <translation>Измерение: %1</translation>
    </message>
    <message>
        <source>t, s</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>the time since Start, s</source>
        <translation>время от начала, s</translation>
    </message>
    <message>
        <source>%1: %2 points from %3</source>
        <translation>%1: точек с %3 — %2</translation>
    </message>
    <message>
        <source>; lines that were no reading (a banner, a message, a cut line): %1</source>
        <translation>; строк, не бывших показаниями (заставка, сообщение, обрывок): %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Export Plot...</source>
        <translation>&amp;Экспорт графика...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Copy Points</source>
        <translation>&amp;Копировать точки</translation>
    </message>
    <message>
        <source>&amp;Paste Points</source>
        <translation>&amp;Вставить точки</translation>
    </message>
    <message>
        <source>Copy R&amp;esults</source>
        <translation>Копировать &amp;результаты</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Окна</translation>
    </message>
    <message>
        <source>P&amp;lot</source>
        <translation>&amp;График</translation>
    </message>
    <message>
        <source>&amp;Poinst Input</source>
        <translation>Т&amp;очки</translation>
    </message>
    <message>
        <source>Plot &amp;Options</source>
        <translation>&amp;Параметры графика</translation>
    </message>
    <message>
        <source>Point &amp;Table</source>
        <translation>&amp;Таблица точек</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Leave Out</source>
        <translation>&amp;Исключить из подгонки</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>Вер&amp;нуть в подгонку</translation>
    </message>
    <message>
        <source>&amp;Fit Range...</source>
        <translation>&amp;Диапазон подгонки...</translation>
    </message>
    <message>
        <source>F&amp;it</source>
        <translation>Подгон&amp;ка</translation>
    </message>
    <message>
        <source>&amp;Line  y = A·x + B</source>
        <translation>&amp;Прямая  y = A·x + B</translation>
    </message>
    <message>
        <source>Through the &amp;Origin  y = A·x</source>
        <translation>Через &amp;начало координат  y = A·x</translation>
    </message>
    <message>
        <source>&amp;Exponential  y = C·e^(k·x)</source>
        <translation>&amp;Экспонента  y = C·e^(k·x)</translation>
    </message>
    <message>
        <source>&amp;Power Law  y = C·x^n</source>
        <translation>&amp;Степенной закон  y = C·x^n</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic  y = A·ln x + B</source>
        <translation>&amp;Логарифм  y = A·ln x + B</translation>
    </message>
    <message>
        <source>&amp;Inverse  y = A/x + B</source>
        <translation>&amp;Обратная пропорциональность  y = A/x + B</translation>
    </message>
    <message>
        <source>&amp;Points</source>
        <translation>&amp;Точки</translation>
    </message>
    <message>
        <source>&amp;New Series</source>
        <translation>&amp;Новая серия</translation>
    </message>
    <message>
        <source>&amp;Remove Series</source>
        <translation>&amp;Удалить серию</translation>
    </message>
    <message>
        <source>&amp;Series...</source>
        <translation>&amp;Серии...</translation>
    </message>
    <message>
        <source>&amp;Paste as New Series</source>
        <translation>&amp;Вставить как новую серию</translation>
    </message>
    <message>
        <source>&amp;Import as New Series...</source>
        <translation>&amp;Импорт как новой серии...</translation>
    </message>
    <message>
        <source>Residuals of &amp;Every Series</source>
        <translation>&amp;Остатки всех серий</translation>
    </message>
    <message>
        <source>Copy A and B as Te&amp;xt</source>
        <translation>Копировать A и B &amp;текстом</translation>
    </message>
    <message>
        <source>Copy A and B as &amp;ASCII</source>
        <translation>Копировать A и B &amp;символами ASCII</translation>
    </message>
    <message>
        <source>Copy A and B for La&amp;TeX</source>
        <translation>Копировать A и B в &amp;формате LaTeX</translation>
    </message>
    <message>
        <source>&amp;Formula...</source>
        <translation>&amp;Формула...</translation>
    </message>
    <message>
        <source>&amp;Coordinates...</source>
        <translation>&amp;Координаты...</translation>
    </message>
    <message>
        <source>Measure &amp;Live...</source>
        <translation>Измерение в &amp;реальном времени...</translation>
    </message>
    <message>
        <source>Print &amp;Report...</source>
        <translation>Печать о&amp;тчёта...</translation>
    </message>
    <message>
        <source>Copy Points &amp;with Residuals</source>
        <translation>Копировать точки с остатка&amp;ми</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source> ERROR : xmin = xmax OR ymin = ymax </source>
        <translation> ОШИБКА : xmin = xmax ИЛИ ymin = ymax </translation>
    </message>
    <message>
        <source> ERROR : the range is too wide to draw </source>
        <translation> ОШИБКА : диапазон слишком широк для рисования </translation>
    </message>
    <message>
        <source>VELL results</source>
        <translation>Результаты VELL</translation>
    </message>
    <message>
        <source> error = </source>
        <translation> ошибка = </translation>
    </message>
    <message>
        <source>: no fit</source>
        <translation>: прямой нет</translation>
    </message>
    <message>
        <source> (scatter)</source>
        <translation> (по разбросу)</translation>
    </message>
    <message>
        <source> ERROR : the range cannot be drawn </source>
        <translation> ОШИБКА : этот диапазон нарисовать нельзя </translation>
    </message>
    <message>
        <source>N = %1 of %2</source>
        <translation>N = %1 из %2</translation>
    </message>
    <message>
        <source> ERROR : a logarithmic axis needs a range above 0 </source>
        <translation> ОШИБКА : логарифмической шкале нужен диапазон выше 0 </translation>
    </message>
    <message>
        <source>no fit</source>
        <translation>нет прямой</translation>
    </message>
    <message>
        <source> (held)</source>
        <translation> (закреплён)</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>Name the file with .png, .svg or .pdf at the end; the ending chooses the kind of picture.</source>
        <translation>Дайте файлу окончание .png, .svg или .pdf: по нему выбирается вид рисунка.</translation>
    </message>
    <message>
        <source>Export Plot</source>
        <translation>Экспорт графика</translation>
    </message>
    <message>
        <source>Exported the plot to %1</source>
        <translation>График экспортирован в %1</translation>
    </message>
</context>
<context>
    <name>PointTable</name>
    <message>
        <source>More than 3·%1 (%2) from the line: a likely outlier</source>
        <translation>Дальше 3·%1 (%2) от прямой: вероятно, выброс</translation>
    </message>
    <message>
        <source>not a number (write 3.9, exponent as 2.5E3)</source>
        <translation>не число (пишите 3.9, порядок как 2.5E3)</translation>
    </message>
    <message>
        <source>Ticked: the point is in the fit. Space ticks or clears the selected rows.</source>
        <translation>Отмечено: точка участвует в подгонке. Пробел ставит или снимает отметку у выделенных строк.</translation>
    </message>
    <message>
        <source>in fit</source>
        <translation>в подгонке</translation>
    </message>
    <message>
        <source>Just added: in the fit once its X or Y is typed</source>
        <translation>Только что добавлена: войдёт в подгонку, когда введут её X или Y</translation>
    </message>
    <message>
        <source>Outside the fit&apos;s x range</source>
        <translation>Вне диапазона x подгонки</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>вне</translation>
    </message>
    <message>
        <source>an error is a number from 0 up or a share of the value (2%), or empty for none</source>
        <translation>ошибка — число от 0 или доля значения (2%); пусто — ошибки нет</translation>
    </message>
    <message>
        <source>The fit cannot take this point (the logarithm of a y or x not above 0, a coordinate with no value there): it is left out</source>
        <translation>Подгонка не может взять эту точку (логарифм y или x не больше 0, координата без значения): она не учитывается</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>не взята</translation>
    </message>
</context>
<context>
    <name>PointsClipboard</name>
    <message>
        <source>Copied 1 row</source>
        <translation>Скопирована 1 строка</translation>
    </message>
    <message>
        <source>Copied %1 rows</source>
        <translation>Скопировано строк: %1</translation>
    </message>
    <message>
        <source>Paste Points</source>
        <translation>Вставить точки</translation>
    </message>
    <message>
        <source>The clipboard&apos;s points could not be pasted; nothing was inserted.</source>
        <translation>Точки из буфера обмена вставить не удалось; ничего не вставлено.</translation>
    </message>
    <message>
        <source>Pasted 1 point</source>
        <translation>Вставлена 1 точка</translation>
    </message>
    <message>
        <source>Pasted %1 points</source>
        <translation>Вставлено точек: %1</translation>
    </message>
    <message>
        <source>; lines passed over as no points: %1</source>
        <translation>; пропущено строк, не бывших точками: %1</translation>
    </message>
    <message>
        <source>Copied 1 row with the fit</source>
        <translation>Скопирована 1 строка с подгонкой</translation>
    </message>
    <message>
        <source>Copied %1 rows with the fit</source>
        <translation>Скопировано строк с подгонкой: %1</translation>
    </message>
</context>
<context>
    <name>PointsFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe or a device); only files are read.</source>
        <translation>Это не обычный файл (канал или устройство); читаются только файлы.</translation>
    </message>
    <message>
        <source>It is %1; files up to %2 (a quarter of the memory this program may use) are read.</source>
        <translation>Его размер %1; читаются файлы до %2 (четверть памяти, доступной программе).</translation>
    </message>
    <message>
        <source>The file changed while it was read; nothing was taken from it.</source>
        <translation>Файл изменился во время чтения; из него ничего не взято.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>field %1 &quot;%2&quot; is not a number</source>
        <translation>поле %1 «%2» — не число</translation>
    </message>
    <message>
        <source>field %1 &quot;%2&quot; is not a finite number</source>
        <translation>поле %1 «%2» — не конечное число</translation>
    </message>
    <message>
        <source>field %1 &quot;%2&quot; is beyond the range of a double</source>
        <translation>поле %1 «%2» вне диапазона чисел double</translation>
    </message>
    <message>
        <source>field %1 &quot;%2&quot; is negative; an error is never below 0</source>
        <translation>поле %1 «%2» отрицательно, а ошибка не бывает меньше 0</translation>
    </message>
    <message>
        <source>field %1 is missing</source>
        <translation>нет поля %1</translation>
    </message>
    <message>
        <source>only one field; a point needs x and y</source>
        <translation>одно поле, а точке нужны x и y</translation>
    </message>
    <message>
        <source>a quoted field has no closing quote</source>
        <translation>у поля в кавычках нет закрывающей кавычки</translation>
    </message>
    <message>
        <source>s0 &quot;%1&quot; is not a number</source>
        <translation>s0 «%1» — не число</translation>
    </message>
    <message>
        <source>s0 &quot;%1&quot; is negative; an error is never below 0</source>
        <translation>s0 «%1» отрицательно, а ошибка не бывает меньше 0</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not report or classic; left out</source>
        <translation>%1 «%2» — не report и не classic; пропущено</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not on or off; left out</source>
        <translation>%1 «%2» — не on и не off; пропущено</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a width from 40 to 400 mm; left out</source>
        <translation>%1 «%2» — не ширина от 40 до 400 мм; пропущено</translation>
    </message>
    <message>
        <source>the last line is incomplete and was left out</source>
        <translation>последняя строка неполна и пропущена</translation>
    </message>
    <message>
        <source>the title was cut to its first %1 characters</source>
        <translation>заголовок обрезан до первых %1 знаков</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>больше %1 точек</translation>
    </message>
    <message>
        <source>no points (line %1 was read as a header)</source>
        <translation>точек нет (строка %1 прочитана как заголовок)</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>точек нет</translation>
    </message>
    <message>
        <source>... and %1 more errors</source>
        <translation>... и ещё ошибок: %1</translation>
    </message>
    <message>
        <source>field %1 &quot;%2&quot; may be thousands or a decimal fraction: its point or comma does not say which</source>
        <translation>поле %1 «%2» может быть и тысячами, и дробью: точка или запятая в нём не говорит, чем</translation>
    </message>
    <message>
        <source>1 row without x was left out</source>
        <translation>1 строка без x пропущена</translation>
    </message>
    <message>
        <source>%1 rows without x were left out</source>
        <translation>Строк без x пропущено: %1</translation>
    </message>
    <message>
        <source>1 row without y was left out</source>
        <translation>1 строка без y пропущена</translation>
    </message>
    <message>
        <source>%1 rows without y were left out</source>
        <translation>Строк без y пропущено: %1</translation>
    </message>
    <message>
        <source>1 NUL byte was passed over</source>
        <translation>1 байт NUL пропущен</translation>
    </message>
    <message>
        <source>%1 NUL bytes were passed over</source>
        <translation>Пропущено байтов NUL: %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a list of point positions such as 3,7-9; left out</source>
        <translation>%1 «%2» — не список номеров точек вида 3,7-9; пропущено</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a range of x such as 1.5:10; left out</source>
        <translation>%1 «%2» — не диапазон x вида 1.5:10; пропущено</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a law vell fits (line, origin, exp, power, log, inverse); left out</source>
        <translation>%1 &quot;%2&quot; — не закон, который подгоняет vell (line, origin, exp, power, log, inverse); пропущено</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a place for the legend (auto, top left, top right, bottom right, bottom left, right, below); left out</source>
        <translation>%1 «%2» — не место для легенды (auto, top left, top right, bottom right, bottom left, right, below); пропущено</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a list of parameters&apos; values such as A=1; tau=2; left out</source>
        <translation>%1 &quot;%2&quot; — не список значений параметров вида A=1; tau=2; пропущено</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a quantity such as g = 4*pi^2/A; left out</source>
        <translation>%1 «%2» — не величина вида g = 4*pi^2/A; пропущено</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a coordinate&apos;s formula of x and y such as y^2; left out</source>
        <translation>%1 «%2» — не формула координаты от x и y вида y^2; пропущено</translation>
    </message>
    <message>
        <source>more than %1 series; a document holds no more</source>
        <translation>больше %1 серий; в документе их не может быть больше</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is cut short or is not a recovery file</source>
        <translation>он обрезан или это не файл восстановления</translation>
    </message>
    <message>
        <source>the name of the file the points came from does not read</source>
        <translation>имя файла, откуда взяты точки, не читается</translation>
    </message>
    <message>
        <source>it holds another number of points than it says</source>
        <translation>точек в нём не столько, сколько в нём сказано</translation>
    </message>
    <message>
        <source>A recovery file could not be read, so nothing was restored from it: %1.</source>
        <translation>Файл восстановления не прочитан, из него ничего не восстановлено: %1.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Он сохранён как %1.</translation>
    </message>
    <message>
        <source>Recovery works again: unsaved points are kept.</source>
        <translation>Восстановление снова работает: несохранённые точки сберегаются.</translation>
    </message>
    <message>
        <source>Recovery is paused: %1. Unsaved points are not kept if vell is closed unexpectedly; the last ones kept are safe. It goes on by itself once it can write again.</source>
        <translation>Восстановление приостановлено: %1. Если vell внезапно закроется, несохранённые точки не сберегутся; последние сбережённые в сохранности. Оно продолжится само, когда запись снова станет возможной.</translation>
    </message>
    <message>
        <source>vell was closed unexpectedly with %1 unsaved points. Restore them?</source>
        <translation>vell внезапно закрылся с несохранёнными точками (%1). Восстановить их?</translation>
    </message>
    <message>
        <source>They came from %1.</source>
        <translation>Они были из %1.</translation>
    </message>
    <message>
        <source>the folder cannot be made: </source>
        <translation>папку нельзя создать: </translation>
    </message>
    <message>
        <source>Recovery is off: %1 cannot be written (%2). Unsaved points are not kept if vell is closed unexpectedly.</source>
        <translation>Восстановление выключено: в %1 нельзя писать (%2). Если vell внезапно закроется, несохранённые точки не сберегутся.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>common S0</source>
        <translation>общая S0</translation>
    </message>
    <message>
        <source>weighted by σy</source>
        <translation>с весами по σy</translation>
    </message>
    <message>
        <source>errors in x and y (York)</source>
        <translation>ошибки по x и y (Йорк)</translation>
    </message>
    <message>
        <source> (scatter)</source>
        <translation> (по разбросу)</translation>
    </message>
    <message>
        <source>fit = %1</source>
        <translation>подгонка = %1</translation>
    </message>
    <message>
        <source>iterations = %1</source>
        <translation>проходов = %1</translation>
    </message>
    <message>
        <source>%1 (errors scaled by √(χ²/ν))</source>
        <translation>%1 (ошибки, умноженные на √(χ²/ν))</translation>
    </message>
    <message>
        <source>%1 (from the scatter)</source>
        <translation>%1 (по разбросу)</translation>
    </message>
    <message>
        <source>No result: point %1 has a y error of 0 (its own σy, or S0 for it), so its weight is infinite.</source>
        <translation>Результата нет: у точки %1 ошибка y равна 0 (её σy или S0 вместо неё), и её вес бесконечен.</translation>
    </message>
    <message>
        <source>No result: one point; a line needs two.</source>
        <translation>Результата нет: одна точка, а для прямой нужны две.</translation>
    </message>
    <message>
        <source>No result: all x are equal, so no line can be fitted.</source>
        <translation>Результата нет: все x равны, прямую провести нельзя.</translation>
    </message>
    <message>
        <source>No result: %1 points for %2 free parameters; a fit needs at least as many points as parameters.</source>
        <translation>Результата нет: %1 точек на %2 свободных параметров; точек нужно не меньше, чем параметров.</translation>
    </message>
    <message>
        <source>No result: the fit did not converge in %1 steps.</source>
        <translation>Результата нет: подгонка не сошлась за %1 шагов.</translation>
    </message>
    <message>
        <source>No result: the model is not defined at point %1 (x = %2).</source>
        <translation>Результата нет: модель не определена в точке %1 (x = %2).</translation>
    </message>
    <message>
        <source>No result: the parameters %1 are not determined by these points.</source>
        <translation>Результата нет: эти точки не определяют параметры %1.</translation>
    </message>
    <message>
        <source>No result: no parameters were found where the model has a value at every point.</source>
        <translation>Результата нет: не найдено параметров, при которых модель определена во всех точках.</translation>
    </message>
    <message>
        <source>No result: the fit with errors in x and y did not settle on a slope in %1 passes.</source>
        <translation>Результата нет: подгонка с ошибками по x и y не сошлась к наклону за %1 проходов.</translation>
    </message>
    <message>
        <source>No result: with these errors in x and y the best line is vertical, which has no slope.</source>
        <translation>Результата нет: при этих ошибках по x и y лучшая прямая вертикальна, а у вертикали нет наклона.</translation>
    </message>
    <message>
        <source> (no fit)</source>
        <translation> (прямой нет)</translation>
    </message>
    <message>
        <source> (not rounded: its error is 0)</source>
        <translation> (не округлено: ошибка равна 0)</translation>
    </message>
    <message>
        <source> (not rounded: its error is infinite)</source>
        <translation> (не округлено: ошибка бесконечна)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>No result: no point is in the fit; a line needs two.</source>
        <translation>Нет результата: ни одна точка не участвует в подгонке, а прямой нужны две.</translation>
    </message>
    <message>
        <source>y ≤ 0</source>
        <translation>y ≤ 0</translation>
    </message>
    <message>
        <source>x ≤ 0 or y ≤ 0</source>
        <translation>x ≤ 0 или y ≤ 0</translation>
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
        <translation>1 точка с %1 исключена</translation>
    </message>
    <message>
        <source>%1 points with %2 left out</source>
        <translation>Исключено точек с %2: %1</translation>
    </message>
    <message>
        <source>law = %1</source>
        <translation>закон: %1</translation>
    </message>
    <message>
        <source>No result: no point is in the fit; a line through the origin needs one.</source>
        <translation>Нет результата: в подгонке нет ни одной точки, а прямой через начало координат нужна хотя бы одна.</translation>
    </message>
    <message>
        <source>No result: every x is 0, so no line through the origin can be fitted.</source>
        <translation>Нет результата: все x равны 0, поэтому прямую через начало координат подогнать нельзя.</translation>
    </message>
    <message>
        <source>model = %1</source>
        <translation>модель = %1</translation>
    </message>
    <message>
        <source>No result: the fit was stopped before it ended.</source>
        <translation>Результата нет: подгонка остановлена до конца.</translation>
    </message>
    <message>
        <source>%1: the fit has no parameter %2</source>
        <translation>%1: у подгонки нет параметра %2</translation>
    </message>
    <message>
        <source> (first order only roughly: the formula bends within its error)</source>
        <translation> (первый порядок лишь грубо: формула искривляется в пределах ошибки)</translation>
    </message>
    <message>
        <source>%1 = %2 (held)</source>
        <translation>%1 = %2 (закреплён)</translation>
    </message>
    <message>
        <source>No result: the line&apos;s slope or intercept is beyond the range of numbers (about 1.8·10³⁰⁸); give x or y in other units.</source>
        <translation>Нет результата: наклон или сдвиг прямой выходит за пределы чисел (около 1,8·10³⁰⁸); задайте x или y в других единицах.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск только для чтения</translation>
    </message>
    <message>
        <source>this program may not write there</source>
        <translation>программе нельзя туда писать</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>папки нет</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>часть пути — не папка</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>диск сообщил об ошибке ввода-вывода</translation>
    </message>
</context>
<context>
    <name>SerialPorts</name>
    <message>
        <source>There is no device at %1: is it plugged in? Choose it again from the list.</source>
        <translation>На %1 нет прибора: он подключён? Выберите его в списке снова.</translation>
    </message>
    <message>
        <source>You may not use %1: add yourself to the group dialout (sudo usermod -aG dialout $USER), then log out and in.</source>
        <translation>Нет прав на %1: добавьте себя в группу dialout (sudo usermod -aG dialout $USER), затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>%1 is in use by another program, such as the Arduino IDE&apos;s serial monitor: close it.</source>
        <translation>%1 занят другой программой, например монитором порта Arduino IDE: закройте её.</translation>
    </message>
    <message>
        <source>The device on %1 went away (unplugged?). The points read stay; plug it in and Start goes on.</source>
        <translation>Прибор на %1 пропал (отключён?). Прочитанные точки остаются; подключите его, и «Начать» продолжит.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 не читается: %2.</translation>
    </message>
    <message>
        <source>The lines do not read at %1 baud; is the speed right?</source>
        <translation>Строки не читаются на %1 бод; верна ли скорость?</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <source>Series %1</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source>Shown on the plot</source>
        <translation>Показана на графике</translation>
    </message>
    <message>
        <source>Add a series to compare its line with this one.</source>
        <translation>Добавьте серию, чтобы сравнить её прямую с этой.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>&amp;New Series</source>
        <translation>&amp;Новая серия</translation>
    </message>
    <message>
        <source>&amp;Remove Series</source>
        <translation>&amp;Удалить серию</translation>
    </message>
    <message>
        <source>Import as New Series</source>
        <translation>Импорт как новой серии</translation>
    </message>
    <message>
        <source>The points in %1 could not be read; nothing was added.</source>
        <translation>Точки из %1 не удалось прочитать; ничего не добавлено.</translation>
    </message>
    <message>
        <source>New Series</source>
        <translation>Новая серия</translation>
    </message>
    <message>
        <source>A document holds at most %1 series; nothing was added.</source>
        <translation>В документе может быть не больше %1 серий; ничего не добавлено.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Type x and y; Enter adds a point; File › Open reads a file</source>
        <translation>Введите x, y и Enter; файл — Файл › Открыть</translation>
    </message>
</context>
<context>
    <name>TableFindings</name>
    <message>
        <source>1 line before the data</source>
        <translation>1 строка перед данными</translation>
    </message>
    <message>
        <source>%1 lines before the data</source>
        <translation>строк перед данными: %1</translation>
    </message>
    <message>
        <source>1 line after the data</source>
        <translation>1 строка после данных</translation>
    </message>
    <message>
        <source>%1 lines after the data</source>
        <translation>строк после данных: %1</translation>
    </message>
    <message>
        <source>the row number</source>
        <translation>номер строки</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>column %1 &quot;%2&quot;</source>
        <translation>столбец %1 «%2»</translation>
    </message>
    <message>
        <source>decimal commas</source>
        <translation>десятичные запятые</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>прочитан как %1</translation>
    </message>
    <message>
        <source>its other column</source>
        <translation>его другой столбец</translation>
    </message>
    <message>
        <source>its other %1 columns</source>
        <translation>его другие столбцы (%1)</translation>
    </message>
    <message>
        <source>its header</source>
        <translation>его заголовок</translation>
    </message>
    <message>
        <source>its %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>its comments</source>
        <translation>его комментарии</translation>
    </message>
    <message>
        <source>its bad line</source>
        <translation>его строка с ошибкой</translation>
    </message>
    <message>
        <source>its %1 bad lines</source>
        <translation>его строки с ошибками (%1)</translation>
    </message>
    <message>
        <source>its incomplete last line</source>
        <translation>его неполная последняя строка</translation>
    </message>
    <message>
        <source>its clock times</source>
        <translation>его время суток</translation>
    </message>
    <message>
        <source>the order of its columns</source>
        <translation>порядок его столбцов</translation>
    </message>
    <message>
        <source>its separators and decimal marks</source>
        <translation>его разделители и десятичные знаки</translation>
    </message>
    <message>
        <source>its encoding (%1)</source>
        <translation>его кодировка (%1)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>all %1 tables</source>
        <translation>все таблицы (%1)</translation>
    </message>
    <message>
        <source>table %1 of %2</source>
        <translation>таблица %1 из %2</translation>
    </message>
    <message>
        <source>1 line inside the data</source>
        <translation>1 строка внутри данных</translation>
    </message>
    <message>
        <source>%1 lines inside the data</source>
        <translation>строк внутри данных: %1</translation>
    </message>
    <message>
        <source>its line inside the data</source>
        <translation>строку внутри данных</translation>
    </message>
    <message>
        <source>its %1 lines inside the data</source>
        <translation>строки внутри данных (%1)</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Reading %1…</source>
        <translation>Чтение %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Не удалось открыть %1.</translation>
    </message>
</context>
<context>
    <name>Tr</name>
    <message>
        <source>Point %1: x = %2, y = %3</source>
        <translation>Точка %1: x = %2, y = %3</translation>
    </message>
    <message>
        <source> (left out of the fit)</source>
        <translation> (исключена из подгонки)</translation>
    </message>
    <message>
        <source> (outside the fit&apos;s range)</source>
        <translation> (вне диапазона подгонки)</translation>
    </message>
    <message>
        <source>Series %1</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Запуск %1</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Edit Point %1</source>
        <translation>Изменение точки %1</translation>
    </message>
    <message>
        <source>Edit Errors of Point %1</source>
        <translation>Изменение ошибок точки %1</translation>
    </message>
    <message>
        <source>Edit S0</source>
        <translation>Изменение S0</translation>
    </message>
    <message>
        <source>Edit Titles</source>
        <translation>Изменение заголовков</translation>
    </message>
    <message>
        <source>Add Point</source>
        <translation>Добавление точки</translation>
    </message>
    <message>
        <source>Insert %1 Points</source>
        <translation>Вставка точек (%1)</translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation>Удаление точки</translation>
    </message>
    <message>
        <source>Remove %1 Points</source>
        <translation>Удаление точек (%1)</translation>
    </message>
    <message>
        <source>Bring Back Point %1</source>
        <translation>Вернуть точку %1</translation>
    </message>
    <message>
        <source>Leave Out Point %1</source>
        <translation>Исключить точку %1</translation>
    </message>
    <message>
        <source>Bring Back %1 Points</source>
        <translation>Вернуть точек: %1</translation>
    </message>
    <message>
        <source>Leave Out %1 Points</source>
        <translation>Исключить точек: %1</translation>
    </message>
    <message>
        <source>Fit Every X</source>
        <translation>Подгонять все x</translation>
    </message>
    <message>
        <source>Set Fit Range</source>
        <translation>Задать диапазон подгонки</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>Подгонка %1</translation>
    </message>
    <message>
        <source>Add Series %1</source>
        <translation>Добавление серии %1</translation>
    </message>
    <message>
        <source>Remove Series %1</source>
        <translation>Удаление серии %1</translation>
    </message>
    <message>
        <source>Rename Series</source>
        <translation>Переименование серии</translation>
    </message>
    <message>
        <source>Show Series</source>
        <translation>Показ серии</translation>
    </message>
    <message>
        <source>Hide Series</source>
        <translation>Скрытие серии</translation>
    </message>
    <message>
        <source>Edit Parameters</source>
        <translation>Изменение параметров</translation>
    </message>
    <message>
        <source>Fit y = %1</source>
        <translation>Подгонка y = %1</translation>
    </message>
    <message>
        <source>Edit Quantities</source>
        <translation>Изменение величин</translation>
    </message>
    <message>
        <source>Set Coordinates</source>
        <translation>Задание координат</translation>
    </message>
    <message>
        <source>Change the Plot&apos;s Look</source>
        <translation>Изменение вида графика</translation>
    </message>
    <message>
        <source>Measure %1</source>
        <translation>Измерение: %1</translation>
    </message>
</context>
<context>
    <name>VellMain</name>
    <message>
        <source>S0 is an error, never below 0: it stays %1</source>
        <translation>S0 — ошибка, она не бывает меньше 0: остаётся %1</translation>
    </message>
    <message>
        <source>A figure is %1 to %2 mm wide; the plot stays %3 mm</source>
        <translation>Ширина рисунка — от %1 до %2 мм; график остаётся шириной %3 мм</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Plot Options</source>
        <translation>Параметры графика</translation>
    </message>
    <message>
        <source>Point Table</source>
        <translation>Таблица точек</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Без имени %1</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серии</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Measure Live</source>
        <translation>Измерение в реальном времени</translation>
    </message>
</context>
</TS>
