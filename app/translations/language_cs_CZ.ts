<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Vybrat vše</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Zvýš&amp;it</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Snížit</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Odstín:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sytost:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Jas:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Če&amp;rvená:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zelená:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Modrá:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>&amp;Alfa kanál:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Vybrat barvu</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Zá&amp;kladní barvy</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Vlastní barvy</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Přidat k vlastním barvám</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Vy&amp;brat barvu z obrazovky</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Hledat v:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadřazená složka</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Vytvořit novou složku</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Název souboru:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Soubory typu:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Přejmenovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Zobrazit s&amp;kryté soubory</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nová složka</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Složka:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nedávná místa</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 již existuje.
Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Opravdu chcete smazat „%1“?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložit vše</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ano &amp;všem</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e všem</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopírovat &amp;adresu odkazu</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Lumivexaline</source>
        <translation>O programu Lumivexaline</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Připojit tiskárnu</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Nastavit rovinu řezu</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Upravit podpěry</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Seznam souborů</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>Možnosti SVG</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Možnosti otvorů</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Možnosti skořepiny</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Nastavit polohu</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Nastavit otočení</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Uložit nový materiál</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Uložit nový profil</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Nastavit rozměry</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Vyberte soubor k načtení</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Vyberte typ tiskárny</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Vyberte umístění pro uložení souboru</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Možnosti podpěr</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Nastavit pohled</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nový projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Uložit projekt</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Načíst soubor...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Uložit vše...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>Uložit vybrané...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ukázky</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Nedávné soubory</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Vymazat nedávné soubory</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Vyprázdnit historii kroků</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>Vybrat visící podpěry</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Automaticky rozmístit vše</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Zrcadlit modely</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Zrcadlit X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Zrcadlit Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Zrcadlit Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Opravit modely</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Podpěry</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Odtokový otvor</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Vytvořit skořepinu</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Vícenásobné stohování</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Typ tiskárny</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektiva</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortografický</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Výchozí pohled</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Pohled shora</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Pohled zdola</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Pohled zleva</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Pohled zprava</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Pohled zepředu</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Pohled zezadu</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Zobrazit obrys modelu</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Zobrazit obrys řezu modelu</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Zobrazit strmé převisy</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Zobrazit jen body podpěr</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Zapnout/vypnout</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Nastavit práh převisu</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Obsah nápovědy</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontaktujte nás</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Průvodce prvním spuštěním</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Sdílení modelů</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pohled</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Přesun</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Řez</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Na podložku</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Na podložku jednotlivě</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Vystředit</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Palce-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Palce</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Provést řez</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Použít pravý extrudér</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Použít levý extrudér</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Výběr modelu</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Auto podpěry</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Smazat podpěry</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Oddělit otvory</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Smazat otvory</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Operace s vrstvami</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Možnosti držáků</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Smazat sloupky</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Přidat/smazat</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Opravit model</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Smazat model</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Uložit jako nový</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Uložit konfiguraci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Hledat znovu</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Další možnosti &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importovat...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportovat...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>Vystředit model</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>Vystředit vysoký model</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>Strana X</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>Strana Y</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Kreslit myší</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Rovina X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Rovina Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Rovina Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Ponechat díly na místě</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Odhadovaná doba tisku</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Odhadovaná spotřeba materiálu</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hodiny</translation>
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
        <translation>Počet vrstev</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Počet spodních vrstev</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Doba expozice</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>Doba expozice spodních vrstev</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Stav tiskárny</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zaneprázdněno</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Předehřev</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Tiskne se</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Najíždění do výchozí polohy</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Průběh tisku</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Ovládání tisku</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Řezání modelu...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Oddělování otvorů...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Generování podpůrných struktur...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Příprava na přidání podpěr...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Vytváření skořepin vybraných modelů...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Načítání souboru</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Ukládání souboru</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Odesílání tiskového souboru...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Slicování modelu...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Oprava modelu...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>Uloženo, </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>Slicování dokončeno, </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>otevřít složku</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Způsob připojení</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Vybrat tiskárnu</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Vybrat sériový port</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP adresa (port)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Chci</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Tisknout po slicování</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Typ materiálu</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Zadejte název nového materiálu</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Výška vrstvy</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Základní doba</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Přilnavé vrstvy</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Doba přilnutí</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Vrstvy s přechodem doby</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Úprava velikosti</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>Úprava X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Úprava Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Kompenzace obrysu</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Výplň</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Hustota výplně</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Tloušťka stěny</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Tloušťka výplně</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Dutá základna</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Intenzita světla</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Režim základny</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Zkosená hrana</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Tvar</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Průmět modelů</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Mezera mezi podpěrou a modelem</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>Vyrýt název modelu do raftu</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Typ podpěr</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Sloupcové</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Vybrat profil</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Zadejte název nového profilu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Práh převisu</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Výška zvednutí</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Křížové spojení</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Spojení do Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Velikost sloupku</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Průměr hrotu</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Úhel hrotu</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Průměr sloupku</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Rozestup sloupků</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Průměr patky</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Výška patky</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Velikost kmene</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Průměr kmene</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Průměr patky kmene</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Výška patky kmene</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Zapnout kuličku hrotu</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Průměr kuličky</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Jen spodní podpěry</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Tloušťka spodku</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Jen vnější</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;různé hodnoty&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>Počet kontaktů patky</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>Vršek podpěry</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>Střed podpěry</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>Spodek podpěry</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>Patka podpěry</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Délka hrotu</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Spodní průměr</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Podložka</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Výška podložky</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Tloušťka podložky</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Tvar podložky</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Šestiúhelníkové odlehčení</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plná</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Sloupek</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Horní průměr</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Horní výška</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Spodní výška</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Válec</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Komolý kužel</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Kvádr</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Hloubka otvoru</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Průměr otvoru</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Velikost otvoru</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Omezit směr otvoru</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Směr otvoru</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Neomezeno</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Svisle</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vodorovně</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Osa X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Osa Y</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>Ponechat odečtené díly</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Přidat novou vrstvu</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Smazat aktuální vrstvu</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Kopírovat aktuální vrstvu</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Přidat/smazat výšku vrstvy</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Přidat výšku vrstvy</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Smazat výšku vrstvy</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Automaticky rozmístit nově importované modely</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>Sloučit nově importovaný soubor projektu</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Po spuštění zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velké</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Malé</translation>
    </message>
    <message>
        <source>SVG Render Mode</source>
        <translation>Režim vykreslování SVG</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Přesný</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychlý</translation>
    </message>
    <message>
        <source>Fast Multiplier</source>
        <translation>Násobitel rychlosti</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bitů</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>Copyright 2026 Lumivexaline. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Seznam změn</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Návrh</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problém</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Obsah zpětné vazby</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Přílohy</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Odeslat soubory protokolu</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Váš e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Vyberte soubory k připojení</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Odesílání zpětné vazby...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Kontrola připojení k síti...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Hledání aktualizací...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Tuto zprávu již nezobrazovat</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Vrstvy</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Nejprve vyberte typ tiskárny. Typ tiskárny můžete změnit v nabídce [Tisk]-&gt;[Typ tiskárny].</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Nejsou vybrány žádné modely. Vyberte model, který chcete upravit.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Plochou na podložku</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Otáčet jednotlivě</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Mezera mezi modely</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Vyšší modely umístit doprostřed</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Jednotné měřítko</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Při generování podpěr došlo k chybě!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Parametr „Výška zvednutí“ byl změněn. Před automatickým přidáním podpěr je nutné stávající podpěry smazat. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Při přístupu k serveru došlo k chybě.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Po vyprázdnění již nebude možné předchozí kroky vrátit ani opakovat. Opravdu chcete historii kroků vyprázdnit?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Chcete přerušit tisk?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Probíhá ukládání souboru. Chcete ho přerušit?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Probíhá slicování. Chcete ho přerušit?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>Probíhá tisková úloha. Chcete ji přerušit?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Chcete odpojit tiskárnu?</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>Pokud se skořepina modelu s otvory úspěšně vytvoří, otvory budou odstraněny. Opravdu to chcete provést?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Soubor %1 již existuje. Chcete ho přepsat?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Pokud model s informacemi o otvorech uložíte jako %1, díl se uloží bez informací o otvorech. Opravdu to chcete provést?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Pokud model s podpěrami uložíte jako %1, Lumivexaline po opětovném načtení nerozliší původní model od podpěr, což může zhoršit kvalitu tisku. Opravdu to chcete provést?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Opravdu chcete odebrat materiál „%1“?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Opravdu chcete odebrat profil „%1“?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Chyba sítě!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Připojení se nezdařilo!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Při řezání modelu došlo k chybě!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Název %1 dosahuje limitu 36 bajtů. Před tiskem název zkraťte a soubor znovu načtěte.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Název souboru je delší než 36 bajtů a nelze ho odeslat do 3D tiskárny přes USB nebo Wi-Fi. Zkrátit název na %1?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Tiskový soubor přesahuje tiskový prostor, tiskárna ho nemůže vytisknout. </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>Tento soubor SVG je příliš složitý, a proto byl automaticky zjednodušen, aby se zabránilo trhání zobrazení a nadměrné spotřebě paměti. V případě potřeby můžete přesnost zobrazení změnit v možnostech SVG.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Byl zadán neplatný název materiálu.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Byl zadán neplatný název profilu.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Načtení souboru se nezdařilo</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Více souborů najednou lze otevřít jen tehdy, jsou-li typu STL, OBJ, 3MF nebo SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Tiskárna je zaneprázdněna, čekejte...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Při oddělování otvorů došlo k chybě!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Materiál s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>V modelu byly nalezeny chyby. Můžete</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Model po úpravě velikosti přesahuje maximální tiskový rozměr. Chcete pokračovat ve slicování?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Tento model není na podložce. Chcete ho na podložku umístit?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Modely jsou mimo podložku. Chcete pokračovat ve slicování?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Po přidání raftu je model příliš vysoký. Opravdu chcete pokračovat ve slicování?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Není k dispozici žádná rovina řezu. Nejprve nakreslete rovinu myší a pak použijte funkci Řez.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Není k dispozici žádná tiskárna.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Soubor chybí nebo nebyla nalezena aplikace, která by otevřela soubor %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Nedostatek paměti!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Nedostatek paměti! Paměť můžete zkusit uvolnit pomocí [Úpravy]--[Vyprázdnit historii kroků].</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Profil s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Smazat před automatickým přidáním podpěr ručně přidané podpěry?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Uložit změny tohoto souboru před zavřením?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Uložit podpěry do tohoto souboru nyní?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Model byl opraven.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Při přípravě na přidání podpěr došlo k chybě.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Při vytváření skořepin vybraných modelů došlo k chybě.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Soubor %1 se nepodařilo odstranit. Zkuste to znovu s jiným názvem souboru.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Při opravě modelu došlo k chybě!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Uložení souboru se nezdařilo</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>Scéna je prázdná. Načtěte model a znovu klikněte na Tisk.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Při odesílání tiskového souboru došlo k chybě!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Při slicování došlo k chybě!</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>Používáte nejnovější verzi programu Lumivexaline.</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>Je k dispozici nová verze programu Lumivexaline. Chcete ji stáhnout?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Generování podpůrných struktur bylo dokončeno.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Předchozí úloha stále probíhá, čekejte...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Na TF kartě tiskárny není dost místa.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Neznámá chyba!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>Grafická karta podporuje jen staré verze OpenGL. Doporučujeme aktualizovat ovladač, aby podporoval OpenGL 2.1 nebo novější.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Model s podpěrami nepodporuje funkci Plochou na podložku.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Skořepina byla úspěšně vytvořena!</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>Profil byl úspěšně importován!</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>Import profilu se nezdařil!</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Název zpětné vazby nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Obsah zpětné vazby nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Název zpětné vazby je příliš dlouhý, nesmí přesáhnout %1 bajtů.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Obsah zpětné vazby je příliš dlouhý, nesmí přesáhnout %1 bajtů.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Nelze připojit více než %1 souborů.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Velikost přiloženého souboru nesmí přesáhnout %1M.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Při odesílání zpětné vazby došlo k chybám.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Děkujeme za cenný návrh, podle vašeho návrhu program vylepšíme.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Opravdu chcete odesílání zpětné vazby ukončit?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Typ tiskárny můžete změnit v nabídce [Tisk]-&gt;[Typ tiskárny].</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Dvojitým kliknutím na plochu ji položíte na tiskovou podložku.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Po zaškrtnutí se každý model otáčí kolem svého středu.</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>Soubor %1 je typu, který zde nelze otevřít.</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>Tento stroj nepřijímá soubory %1: tiskový soubor se zapíše jako %2.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>Soubor %1 obsahuje %2 z %3 trojúhelníků, které uvádí jeho hlavička; otevřeny byly jen tyto.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>Soubor %1 obsahuje více než %2 objektů, více, než lze otevřít.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>Soubor %1 obsahuje více než %2 trojúhelníků, více, než lze otevřít.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>Soubor %1 je poškozený nebo to není soubor modelu svého druhu.</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>Model není zcela opraven. Zbývá: %1 otevřených hran, %2 volných ploch, %3 hran sdílených více než dvěma plochami nebo plochami s opačnou orientací.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>Není nastaven žádný server aktualizací, proto nelze aktualizace zkontrolovat.</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>Není nastaven žádný e-mailový účet pro zpětnou vazbu, proto ji nelze odeslat.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>Soubor %1 obsahuje více než %2 položek, více, než lze otevřít.</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>Soubor %1 neobsahuje žádný povrch: žádná z jeho ploch nepokrývá žádnou oblast, takže není co zobrazit ani vytisknout.</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>Soubor %1 obsahuje část větší než %2 bajtů, více, než lze otevřít.</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>Soubor %1 obsahuje text nebo značku delší než %2 znaků, více, než lze otevřít.</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>Soubor %1 leží mimo rozsah, který lze zkontrolovat: některý roh je od počátku vzdálen více než %2 mm, takže není známo, zda je jeho model uzavřený.</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>Soubor %1 vnořuje díly do dílů hlouběji než %2 úrovní, více, než lze otevřít.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>Soubor %1 obsahuje kromě svých modelů více než %2 znaků, více, než lze otevřít.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>Soubor %1 obsahuje více než %2 vrcholů, více, než mohou jeho trojúhelníky využít; neotevře se.</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>Soubor %1 umisťuje model mimo rozsah souřadnic, které lze zobrazit; neotevře se.</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>Soubor %1 obsahuje deklaraci typu dokumentu, kterou jeho formát nepovoluje; neotevře se.</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>Soubor %1 je zapsán v jiném kódování než UTF-8 nebo UTF-16; neotevře se.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>Soubor %1 nelze přečíst: dočasná složka %2 nemůže pojmout kopii, přes kterou se čte (%3).</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>Soubor %1 je příliš velký na čtení: jeho modely při čtení zabírají více než %2 bajtů; neotevře se.</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>Dočasný soubor %1 nelze zapsat: %2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>Standardní šedá</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>Standardní bílá</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Houževnatá šedá</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>Standardní černá</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>Standardní čirá</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>Standardní béžová</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>Standardní modrá</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Vysoce detailní šedá</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>Vysoce detailní bílá</translation>
    </message>
    <message>
        <source>Water Washable Grey</source>
        <translation>Omyvatelná vodou šedá</translation>
    </message>
    <message>
        <source>Water Washable White</source>
        <translation>Omyvatelná vodou bílá</translation>
    </message>
    <message>
        <source>Water Washable Black</source>
        <translation>Omyvatelná vodou černá</translation>
    </message>
    <message>
        <source>Flexible Black</source>
        <translation>Flexibilní černá</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Odlévatelná vosková</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Odlévatelná zelená</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>Elastická čirá</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Dentální modelová béžová</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Dentální modelová šedá</translation>
    </message>
    <message>
        <source>Dental Gingiva Pink</source>
        <translation>Dentální dásňová růžová</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>Dentální lžícová modrá</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>Dentální šablonová čirá</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>Dentální licí oranžová</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>ABS-like šedá</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>ABS-like bílá</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>ABS-like černá</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>Vysokoteplotní jantarová</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Šperkařská licí červená</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Šperkařská licí fialová</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>Technická houževnatá bílá</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>Technická odolná šedá</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>Rostlinná zelená</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>Rostlinná béžová</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Tělová</translation>
    </message>
    <message>
        <source>Universal Grey</source>
        <translation>Univerzální šedá</translation>
    </message>
    <message>
        <source>Universal White</source>
        <translation>Univerzální bílá</translation>
    </message>
    <message>
        <source>Universal Black</source>
        <translation>Univerzální černá</translation>
    </message>
    <message>
        <source>Universal Clear</source>
        <translation>Univerzální čirá</translation>
    </message>
    <message>
        <source>Universal Blue</source>
        <translation>Univerzální modrá</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>Univerzální červená</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>Univerzální žlutá</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>Univerzální zelená</translation>
    </message>
    <message>
        <source>Rapid Grey</source>
        <translation>Rychlá šedá</translation>
    </message>
    <message>
        <source>Rapid White</source>
        <translation>Rychlá bílá</translation>
    </message>
    <message>
        <source>Tough Black</source>
        <translation>Houževnatá černá</translation>
    </message>
    <message>
        <source>Precision Grey</source>
        <translation>Přesná šedá</translation>
    </message>
    <message>
        <source>Precision Beige</source>
        <translation>Přesná béžová</translation>
    </message>
    <message>
        <source>Precision Clear</source>
        <translation>Přesná čirá</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Vlastní materiál]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Okraj</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Dentální modelová béžová</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Dentální modelová šedá</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Odlévatelná vosková</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Odlévatelná zelená</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Vysoce detailní šedá</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Houževnatá šedá</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Šperkařská licí červená</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Šperkařská licí fialová</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Po dokončení řezu zůstanou nové modely na původním místě
a již nebudou automaticky posunuty.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Nepodporovaný typ souboru</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Podržte klávesu Ctrl a táhněte levým tlačítkem myši pro přidání křížového spojení nebo šikmé podpěry.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Podržte Ctrl a levým tlačítkem myši smažete podpěry ve vybrané oblasti.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Levým tlačítkem myši vyberte podpěry k úpravě (s Ctrl vícenásobný výběr),
pravým tlačítkem myši vybrané podpěry upravíte.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Auto podpěry nebo Smazat podpěry použít jen na vybraný model.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Určuje, na kterých plochách modelu se vytvoří podpěry.
Čím vyšší hodnota, tím spíše zůstanou plochy s malým úhlem
od svislého směru bez podpěr.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Průměr místa, kde se podpěra dotýká modelu. Čím větší průměr,
tím pevnější podpěra a tím obtížnější odstranění.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Úhel mezi zkosením hrotu a svislým směrem; menší úhel
znamená delší hrot.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Průměr sloupku podpěry; čím větší průměr,
tím pevnější podpěra a tím obtížnější odstranění.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Průměr spodní patky; čím větší průměr patky, tím lépe podpěry
lnou k tiskové podložce a tím obtížněji se odstraňují.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Výška zesílené patky podpěry; čím vyšší patka,
tím pevnější spodek podpěry a tím obtížnější odstranění.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Rozestup mezi sloupky; čím menší hodnota, tím blíže sloupky stojí.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Zvedne model na zadanou výšku zvednutí a poté vytvoří automatické podpěry.
0 znamená, že se poloha modelu nemění.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Spojí sousední podpěry šikmou vzpěrou pro pevnější a stabilnější výsledek.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Spojí část bodů podpěr se dvěma sousedními podpěrami, takže nezůstanou samostatné
podpěry; tím ubude vnitřních podpěr a ušetří se pryskyřice.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Přidá kuličku na konec podpěry v místě, kde se dotýká
modelu, aby spojení podpěry a modelu bylo pevnější.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Větší průměr kuličky spojí podpěru s modelem pevněji,
ale kuličkovou podpěru je po tisku obtížnější odstranit.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Automaticky vytvářet podpěry jen na spodní straně modelu.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Určuje, které části modelu patří ke spodku, tedy v jakém rozsahu
tloušťky se vytvoří automatické podpěry.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Vytvářet jen podpěry, které stojí na tiskové podložce.</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>Délka zkosení hrotu.</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>Počet kontaktních bodů na patce vnitřních podpěr.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Nastaví proměnnou výšku vrstvy a poměr v zadané výšce Z; vše lze upravit
pravým kliknutím na sloupec výšky vrstvy modelu a přidáním či smazáním proměnné výšky vrstvy.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Nastaví poměr proměnné výšky vrstvy vůči základní výšce vrstvy,
která se nastavuje v dialogu Expertní režim.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Přidat nastavení proměnné výšky vrstvy a poměru v zadané výšce modelu.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Smazat nastavení proměnné výšky vrstvy a poměru v zadané výšce modelu.</translation>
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
