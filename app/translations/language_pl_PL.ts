<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Zwiększ</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Z&amp;mniejsz</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Odcień:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Nasycenie:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Wartość:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Czerwony:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zielony:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Niebies&amp;ki:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Kanał &amp;alfa:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Kolory pod&amp;stawowe</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Kolory &amp;użytkownika</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Dodaj do kolorów użytkownika</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Pobierz kolor z ekranu</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Katalog nadrzędny</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Utwórz nowy katalog</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Widok listy</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Widok szczegółowy</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nazwa pliku:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Pliki typu:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy katalog</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Pokaż u&amp;kryte pliki</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nowy katalog</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Katalog:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Ostatnie miejsca</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Czy na pewno chcesz usunąć „%1”?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Tak dla &amp;wszystkich</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ie dla wszystkich</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów próbę</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopiuj &amp;adres odnośnika</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Lumivexaline</source>
        <translation>O programie Lumivexaline</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Połącz urządzenie</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Ustaw płaszczyznę cięcia</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Edytuj podpory</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Lista plików</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>Opcje SVG</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Opcje otworów</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Opcje wyodrębniania powłoki</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Ustaw położenie</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Ustaw obrót</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Zapisz nowy materiał</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Zapisz nowy profil</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Ustaw wymiary</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Wybierz plik do wczytania</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Wybierz typ urządzenia</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Wybierz miejsce zapisu pliku</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opcje podpór</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Ustaw widok</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Wczytaj plik...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Zapisz wszystko...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>Zapisz zaznaczenie...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Przykłady</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Wyczyść listę ostatnich plików</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Wyczyść historię cofania</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>Zaznacz wiszące podpory</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Rozmieść wszystko automatycznie</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Odbij modele</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Odbij X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Odbij Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Odbij Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Napraw modele</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Podpory</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Otwór odpływowy</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Wyodrębnij powłokę</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Piętrowanie</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektywa</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortogonalny</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Widok początkowy</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Widok z góry</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Widok z dołu</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Widok z lewej</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Widok z prawej</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Widok z przodu</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Widok z tyłu</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Pokaż obrys modelu</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Pokaż obrys przekroju modelu</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Pokaż strome nawisy</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Pokaż tylko punkty podparcia</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Włącz/Wyłącz</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Ustaw próg nawisu</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Kreator pierwszego uruchomienia</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Udostępnianie modeli</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skaluj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Przetnij</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Na platformę</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Każdy na platformę</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Cale-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Cale</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Rozpocznij cięcie</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Użyj prawego ekstrudera</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Użyj lewego ekstrudera</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Wybór modelu</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Automatyczne podpory</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Usuń podpory</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Rozdziel otwory</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Usuń otwory</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Operacje na warstwach</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Opcje podwyższonej platformy</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Usuń filary</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Dodaj/Usuń</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Napraw model</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Usuń model</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Zapisz jako nowy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Zapisz konfigurację</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Więcej opcji &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>Wyśrodkuj model</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>Wyśrodkuj wysoki model</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>Strona X</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>Strona Y</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Rysuj myszą</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Płaszczyzna X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Płaszczyzna Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Płaszczyzna Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Pozostaw części na miejscu</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Szacowany czas druku</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Szacowane zużycie materiału</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Mililitry</translation>
    </message>
    <message>
        <source>Layer Count</source>
        <translation>Liczba warstw</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Liczba warstw dolnych</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Czas naświetlania</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>Czas naświetlania warstw dolnych</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Stan urządzenia</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęty</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Podgrzewanie</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymany</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Bazowanie</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Postęp druku</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Sterowanie drukiem</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Cięcie modelu...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Rozdzielanie otworów...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Generowanie struktur podporowych...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Przygotowanie do dodania podpór...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Wyodrębnianie powłok wybranych modeli...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Wczytywanie pliku</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Zapisywanie pliku</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Przesyłanie pliku wydruku...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Slicowanie modelu...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Naprawianie modelu...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>Zapisano pomyślnie, </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>Slicowanie zakończone, </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>otwórz folder</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Tryb połączenia</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Wybierz urządzenie</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Wybierz port szeregowy</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Adres IP (port)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Chcę</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Drukuj po slicowaniu</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Typ materiału</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Wprowadź nazwę nowego materiału</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Wysokość warstwy</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Czas podstawowy</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Warstwy przyczepności</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Czas przyczepności</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Warstwy przejściowe</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Korekta rozmiaru</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>Korekta X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Korekta Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Kompensacja obrysu</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Gęstość wypełnienia</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Grubość powłoki</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Grubość wypełnienia</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Pusta podstawa</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Natężenie światła</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Tryb podstawy</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Fazowana krawędź</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Rzut modeli</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Odstęp między podporą a modelem</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>Wygraweruj nazwę modelu na rafcie</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Typ podpór</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Kolumnowy</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Wybierz profil</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Wprowadź nazwę nowego profilu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Próg nawisu</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Wysokość uniesienia</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Połączenie krzyżowe</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Połączenie w kształcie Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Rozmiar filarów</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Średnica końcówki</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Kąt końcówki</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Średnica filaru</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Odstęp filarów</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Średnica podstawy</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Wysokość podstawy</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Rozmiar pnia</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Średnica pnia</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Średnica podstawy pnia</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Wysokość podstawy pnia</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Włącz kulkę na końcówce</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Średnica kulki</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Tylko podpory od spodu</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Grubość spodu</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Tylko na zewnątrz</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;różne wartości&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>Liczba styków podstawy</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>Góra podpory</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>Środek podpory</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>Dół podpory</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>Podstawa podpory</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Długość końcówki</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Średnica dolna</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Wysokość platformy</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Grubość platformy</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Kształt platformy</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Wydrążenie heksagonalne</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Filar</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Średnica górna</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Wysokość górna</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Wysokość dolna</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Stożek ścięty</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Prostopadłościan</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Głębokość otworu</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Średnica otworu</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Rozmiar otworu</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Ogranicz kierunek otworu</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Kierunek otworu</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Bez ograniczeń</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Oś X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Oś Y</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>Zachowaj odjęte części</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Dodaj nową warstwę</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Usuń bieżącą warstwę</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Kopiuj bieżącą warstwę</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Dodaj/usuń wysokość warstwy</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Dodaj wysokość warstwy</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Usuń wysokość warstwy</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Automatycznie rozmieszczaj nowo zaimportowane modele</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>Scalaj nowo zaimportowane pliki projektu</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Sprawdzaj aktualizacje po uruchomieniu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>SVG Render Mode</source>
        <translation>Tryb renderowania SVG</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Dokładny</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybki</translation>
    </message>
    <message>
        <source>Fast Multiplier</source>
        <translation>Mnożnik szybkości</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bity</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>Copyright 2026 Lumivexaline. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Dziennik zmian</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestia</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Treść opinii</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Załączniki</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Wyślij pliki dziennika</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Twój e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Wybierz pliki do załączenia</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Wysyłanie opinii...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Sprawdzanie połączenia sieciowego...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Warstwy</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Najpierw wybierz typ urządzenia. Typ urządzenia można zmienić na pasku menu: [Drukuj]-&gt;[Typ urządzenia].</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Nie zaznaczono modeli. Zaznacz model, aby go edytować.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Powierzchnia na platformę</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Obracaj osobno</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Odstęp między modelami</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Umieść wyższe modele w środku</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Skalowanie proporcjonalne</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Podczas generowania podpór wystąpił błąd!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Parametr „Wysokość uniesienia” został zmieniony. Przed automatycznym generowaniem podpór należy usunąć istniejące podpory. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Podczas łączenia z serwerem wystąpił błąd.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Po wyczyszczeniu nie będzie można cofnąć ani ponowić poprzednich kroków. Czy na pewno wyczyścić historię cofania?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Czy chcesz przerwać drukowanie?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Trwa zapisywanie pliku. Czy chcesz je przerwać?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Trwa slicowanie. Czy chcesz je przerwać?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>Trwa drukowanie. Czy chcesz je przerwać?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Czy chcesz rozłączyć urządzenie?</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>Jeśli wyodrębnienie powłoki modelu z otworami się powiedzie, otwory zostaną usunięte. Czy na pewno chcesz to zrobić?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Plik %1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Jeśli model z informacjami o otworach zostanie zapisany jako %1, część zostanie zapisana bez tych informacji. Czy na pewno chcesz to zrobić?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Jeśli model z podporami zostanie zapisany jako %1, po ponownym wczytaniu Lumivexaline nie odróżni oryginalnego modelu od podpór, co może obniżyć jakość druku. Czy na pewno chcesz to zrobić?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Czy na pewno usunąć materiał „%1”?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Czy na pewno usunąć profil „%1”?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Błąd sieci!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Połączenie nie powiodło się!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Podczas cięcia modelu wystąpił błąd!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Nazwa %1 osiąga limit 36 bajtów. Skróć ją i wczytaj plik ponownie przed drukowaniem.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Nazwa pliku przekracza 36 bajtów, więc nie można go wysłać do drukarki 3D przez USB ani Wi-Fi. Skrócić nazwę do %1?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Plik wydruku wykracza poza obszar druku, drukarka nie może go wydrukować. </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>Ten plik SVG jest zbyt złożony i został automatycznie uproszczony, aby uniknąć zacinania się widoku i nadmiernego zużycia pamięci. W razie potrzeby możesz zmienić dokładność wyświetlania w opcjach SVG.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Wprowadzono nieprawidłową nazwę materiału.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Wprowadzono nieprawidłową nazwę profilu.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Wczytanie pliku nie powiodło się</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Nie można otworzyć kilku plików naraz, chyba że są to pliki STL, OBJ, 3MF lub SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Urządzenie jest zajęte, proszę czekać...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Podczas rozdzielania otworów wystąpił błąd!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Materiał o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>W modelu wykryto błędy. Możesz</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Po korekcie rozmiaru model przekracza maksymalny rozmiar druku. Czy kontynuować slicowanie?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Ten model nie leży na platformie. Czy umieścić go na platformie?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Modele znajdują się poza platformą. Czy kontynuować slicowanie?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Po dodaniu raftu model jest za wysoki. Czy na pewno kontynuować slicowanie?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Brak płaszczyzny cięcia. Najpierw narysuj płaszczyznę myszą, a potem użyj funkcji Przetnij.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Brak dostępnych urządzeń.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Brak pliku lub nie znaleziono aplikacji do otwarcia pliku %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Brak pamięci!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Brak pamięci! Spróbuj zwolnić pamięć poleceniem [Edycja]--[Wyczyść historię cofania].</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Profil o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Czy usunąć dodane podpory przed automatycznym generowaniem podpór?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Zapisać zmiany w tym pliku przed zamknięciem?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Zapisać teraz podpory w tym pliku?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Model został naprawiony.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Podczas przygotowania do dodania podpór wystąpił błąd.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Podczas wyodrębniania powłok wybranych modeli wystąpił błąd.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Nie można usunąć pliku %1. Spróbuj ponownie z inną nazwą pliku.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Podczas naprawiania modelu wystąpił błąd!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Zapisanie pliku nie powiodło się</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>Scena jest pusta. Wczytaj model i ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Podczas wysyłania pliku wydruku wystąpił błąd!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Podczas slicowania wystąpił błąd!</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>Używasz najnowszej wersji Lumivexaline.</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>Dostępna jest nowa wersja Lumivexaline. Czy chcesz ją pobrać?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Generowanie struktur podporowych zakończone.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Poprzednie zadanie jest w toku, proszę czekać...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Na karcie TF drukarki brak miejsca.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Nieznany błąd!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>Karta graficzna obsługuje tylko stare wersje OpenGL. Zalecamy aktualizację sterownika do obsługi OpenGL 2.1 lub nowszego.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Funkcja „Powierzchnia na platformę” nie jest dostępna dla modelu z podporami.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Wyodrębnianie powłoki zakończone powodzeniem!</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>Profil zaimportowano pomyślnie!</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>Import profilu nie powiódł się!</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Tytuł opinii nie może być pusty.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Treść opinii nie może być pusta.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Tytuł opinii jest za długi (maks. %1 B).</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Treść opinii jest za długa (maks. %1 B).</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Maksymalna liczba załączników: %1.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Rozmiar załącznika nie może przekraczać %1 MB.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Podczas wysyłania opinii wystąpiły błędy.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Dziękujemy za cenną sugestię, uwzględnimy ją przy wprowadzaniu ulepszeń.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Czy na pewno przerwać wysyłanie opinii?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Typ urządzenia można zmienić na pasku menu: [Drukuj]-&gt;[Typ urządzenia].</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Kliknij dwukrotnie powierzchnię, aby położyć ją na platformie.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Zaznacz tę opcję, aby każdy model obracał się wokół własnego środka.</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>Pliku %1 nie można tu otworzyć: ten typ pliku nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>To urządzenie nie przyjmuje plików %1: plik wydruku zostanie zapisany jako %2.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>Plik %1 zawiera %2 z %3 trójkątów zapowiadanych w nagłówku; otwarto tylko te.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>Plik %1 zawiera ponad %2 obiektów, więcej niż można otworzyć.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>Plik %1 zawiera ponad %2 trójkątów, więcej niż można otworzyć.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>Plik %1 jest uszkodzony lub nie jest plikiem modelu tego rodzaju.</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>Model nie został w pełni naprawiony. Pozostało: %1 otwartych krawędzi, %2 luźnych ścian, %3 krawędzi wspólnych dla więcej niż dwóch ścian lub dla ścian o przeciwnej orientacji.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>Nie skonfigurowano serwera aktualizacji, więc nie można sprawdzić aktualizacji.</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>Nie skonfigurowano konta poczty do opinii, więc nie można wysłać opinii.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>Plik %1 zawiera ponad %2 pozycji, więcej niż można otworzyć.</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>Plik %1 nie zawiera żadnej powierzchni: żadna z jego ścian nie pokrywa obszaru, więc nie ma nic do wyświetlenia ani wydrukowania.</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>Plik %1 zawiera część większą niż %2 bajtów, więcej niż można otworzyć.</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>Plik %1 zawiera tekst lub znacznik dłuższy niż %2 znaków, więcej niż można otworzyć.</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>Plik %1 leży poza zakresem, który można sprawdzić: jeden z wierzchołków jest oddalony od początku układu o ponad %2 mm, więc nie wiadomo, czy jego model jest zamknięty.</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>Plik %1 zagnieżdża części w częściach głębiej niż na %2 poziomów, więcej, niż można otworzyć.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>Plik %1 zawiera poza swoimi modelami ponad %2 znaków, więcej, niż można otworzyć.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>Plik %1 zawiera ponad %2 wierzchołków, więcej, niż mogą wykorzystać jego trójkąty; nie zostanie otwarty.</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>Plik %1 umieszcza model poza zakresem współrzędnych, które można wyświetlić; nie zostanie otwarty.</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>Plik %1 zawiera deklarację typu dokumentu, na którą jego format nie pozwala; nie zostanie otwarty.</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>Plik %1 jest zapisany w kodowaniu innym niż UTF-8 lub UTF-16; nie zostanie otwarty.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>Nie można odczytać pliku %1: folder tymczasowy %2 nie może pomieścić kopii, przez którą jest odczytywany (%3).</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>Plik %1 jest zbyt duży, aby go odczytać: jego modele zajmują przy odczycie ponad %2 bajtów; nie zostanie otwarty.</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>Nie można zapisać pliku tymczasowego %1: %2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>Szary standardowy</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>Biały standardowy</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Szary wytrzymały</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>Czarny standardowy</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>Przezroczysty standardowy</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>Beżowy standardowy</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>Niebieski standardowy</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Szary wysokiej szczegółowości</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>Biały wysokiej szczegółowości</translation>
    </message>
    <message>
        <source>Water Washable Grey</source>
        <translation>Szary zmywalny wodą</translation>
    </message>
    <message>
        <source>Water Washable White</source>
        <translation>Biały zmywalny wodą</translation>
    </message>
    <message>
        <source>Water Washable Black</source>
        <translation>Czarny zmywalny wodą</translation>
    </message>
    <message>
        <source>Flexible Black</source>
        <translation>Czarny giętki</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Wosk odlewniczy</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Zielony odlewniczy</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>Przezroczysty elastyczny</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Beżowy do modeli dentystycznych</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Szary do modeli dentystycznych</translation>
    </message>
    <message>
        <source>Dental Gingiva Pink</source>
        <translation>Różowy dziąsłowy</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>Niebieski do łyżek dentystycznych</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>Przezroczysty do szablonów dentystycznych</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>Pomarańczowy odlewniczy dentystyczny</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>Szary typu ABS</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>Biały typu ABS</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>Czarny typu ABS</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>Bursztynowy wysokotemperaturowy</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Czerwony odlewniczy jubilerski</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Fioletowy odlewniczy jubilerski</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>Biały techniczny wytrzymały</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>Szary techniczny trwały</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>Zielony roślinny</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>Beżowy roślinny</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Odcień skóry</translation>
    </message>
    <message>
        <source>Universal Grey</source>
        <translation>Szary uniwersalny</translation>
    </message>
    <message>
        <source>Universal White</source>
        <translation>Biały uniwersalny</translation>
    </message>
    <message>
        <source>Universal Black</source>
        <translation>Czarny uniwersalny</translation>
    </message>
    <message>
        <source>Universal Clear</source>
        <translation>Przezroczysty uniwersalny</translation>
    </message>
    <message>
        <source>Universal Blue</source>
        <translation>Niebieski uniwersalny</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>Czerwony uniwersalny</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>Żółty uniwersalny</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>Zielony uniwersalny</translation>
    </message>
    <message>
        <source>Rapid Grey</source>
        <translation>Szary szybki</translation>
    </message>
    <message>
        <source>Rapid White</source>
        <translation>Biały szybki</translation>
    </message>
    <message>
        <source>Tough Black</source>
        <translation>Czarny wytrzymały</translation>
    </message>
    <message>
        <source>Precision Grey</source>
        <translation>Szary precyzyjny</translation>
    </message>
    <message>
        <source>Precision Beige</source>
        <translation>Beżowy precyzyjny</translation>
    </message>
    <message>
        <source>Precision Clear</source>
        <translation>Przezroczysty precyzyjny</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Materiał niestandardowy]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margines</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Beżowy do modeli dentystycznych</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Szary do modeli dentystycznych</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Wosk odlewniczy</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Zielony odlewniczy</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Szary wysokiej szczegółowości</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Szary wytrzymały</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Czerwony odlewniczy jubilerski</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Fioletowy odlewniczy jubilerski</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Po cięciu nowe modele pozostają w pierwotnym położeniu
i nie są już automatycznie przesuwane.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Nieobsługiwany typ pliku</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Przytrzymaj Ctrl i przeciągnij lewym przyciskiem myszy, aby dodać połączenie krzyżowe lub podporę ukośną.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Przytrzymaj Ctrl i lewy przycisk myszy, aby usunąć podpory w zaznaczonym obszarze.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Kliknij lewym przyciskiem podpory do edycji (z Ctrl – zaznaczanie wielu),
kliknij prawym przyciskiem, aby edytować zaznaczone podpory.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Automatyczne podpory i Usuń podpory tylko dla zaznaczonego modelu.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Określa obszary powierzchni modelu, na których generowane są podpory;
im wyższa wartość, tym więcej powierzchni o małym kącie względem
pionu pozostaje bez podpór.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Średnica styku podpory z modelem. Im większa
średnica, tym mocniejsza podpora i tym trudniej ją usunąć.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Kąt między skosem końcówki a pionem; mniejszy
kąt daje dłuższą końcówkę.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Średnica filaru podpory; im większa średnica,
tym mocniejsza podpora i tym trudniej ją usunąć.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Średnica podstawy filaru; im większa, tym lepiej podpory trzymają się
platformy, ale tym trudniej je usunąć.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Wysokość pogrubionej części u dołu podpory; im wyższa
podstawa, tym mocniejszy dół podpory i tym trudniej go usunąć.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Odstęp między filarami; im mniejsza wartość, tym gęściej stoją filary.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Unosi model na podaną wysokość uniesienia, a następnie generuje automatyczne podpory.
0 oznacza brak zmiany położenia modelu.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Łączy sąsiednie podpory ukośną belką, co daje mocniejsze i stabilniejsze podparcie.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Łączy część punktów podparcia z dwiema sąsiednimi podporami, tak że nie ma samodzielnych
podpór; zmniejsza to liczbę podpór wewnętrznych i oszczędza żywicę.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Dodaje kulkę na końcu podpory w miejscu styku z
modelem, co wzmacnia połączenie podpory z modelem.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Większa średnica kulki mocniej łączy podporę z
modelem, ale utrudnia usunięcie podpory po wydruku.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Automatycznie generuje podpory tylko na spodzie modelu.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Określa, które części modelu należą do spodu, czyli w jakim
zakresie grubości generowane są automatyczne podpory.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Generuje tylko podpory opierające się na platformie.</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>Długość skosu końcówki.</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>Liczba punktów styku u podstawy podpór wewnętrznych.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Ustawia zmienną wysokość warstwy i współczynnik na wybranych wysokościach Z; wszystko można zmienić
prawym kliknięciem w kolumnie wysokości warstw modelu, dodając lub usuwając zmienne wysokości warstw.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Ustawia współczynnik zmiennej wysokości warstwy względem podstawowej wysokości warstwy,
ustawianej w oknie trybu eksperta.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Dodaje zmienną wysokość warstwy i współczynnik na podanej wysokości modelu.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Usuwa zmienną wysokość warstwy i współczynnik na podanej wysokości modelu.</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</translation>
    </message>
</context>
</TS>
