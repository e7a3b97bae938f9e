<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Р В</translation>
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
        <translation>&amp;Ввод точек</translation>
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
</context>
</TS>
