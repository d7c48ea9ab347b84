<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Inkrementieren</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Dekrementieren</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>Hellig&amp;keit:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bla&amp;u:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lphakanal:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Grund&amp;farben</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Benutzerdefinierte Farben</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu benutzerdefinierten Farben hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Farbe vom Bildschirm &amp;wählen</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mein Computer</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Sind Sie sicher, dass Sie &apos;%1&apos; löschen möchten?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Link-Adresse kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Lumivexaline</source>
        <translation>Über Lumivexaline</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Schnittebene festlegen</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Stützen bearbeiten</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>SVG-Optionen</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Lochoptionen</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Optionen für Schalenextraktion</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Position festlegen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Drehung festlegen</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Neues Material speichern</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Neues Profil speichern</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Abmessungen festlegen</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Datei zum Laden auswählen</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Gerätetyp auswählen</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Speicherort für die Datei auswählen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Stützoptionen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Ansicht festlegen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Datei laden...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Alle speichern...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>Auswahl speichern...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Liste der zuletzt geöffneten Dateien leeren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Rückgängig-Liste leeren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>Schwebende Stützen auswählen</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Alle automatisch anordnen</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Modelle spiegeln</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X spiegeln</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y spiegeln</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z spiegeln</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Modelle reparieren</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Ablaufloch</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Schale extrahieren</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Mehrfachstapelung</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektivisch</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Orthografisch</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Startansicht</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Ansicht von oben</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Ansicht von unten</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Ansicht von links</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Ansicht von rechts</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Rückansicht</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Modellumriss anzeigen</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Schnittumriss des Modells anzeigen</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Steile Überhänge anzeigen</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Nur Stützpunkte anzeigen</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Überhangschwelle festlegen</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfe-Inhalt</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Modelle teilen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Auf die Plattform</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Einzeln auf die Plattform</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Zoll-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Zoll</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Schnitt starten</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Rechten Extruder verwenden</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Linken Extruder verwenden</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Modellauswahl</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Automatische Stützen</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Stützen entfernen</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Löcher abtrennen</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Löcher entfernen</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Schichtoperationen</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Halterungsoptionen</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Pfosten entfernen</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Hinzufügen/Löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Modell reparieren</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Modell löschen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Als neu speichern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Weitere Optionen &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>Modell zentrieren</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>Hohes Modell zentrieren</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>X-Seite</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>Y-Seite</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Mit der Maus zeichnen</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Ebene X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Ebene Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Ebene Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Teile an ihrem Platz lassen</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Geschätzte Druckzeit</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Geschätzter Materialverbrauch</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>Layer Count</source>
        <translation>Anzahl der Schichten</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Anzahl der Bodenschichten</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>Belichtungszeit der Bodenschichten</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Gerätestatus</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Vorheizen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Referenzfahrt</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Druckfortschritt</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Drucksteuerung</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Modell wird geschnitten...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Löcher werden abgetrennt...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Stützstrukturen werden erzeugt...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Vorbereitung für das Hinzufügen von Stützen...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Schalen der ausgewählten Modelle werden extrahiert...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Datei wird geladen</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Datei wird gespeichert</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Druckdatei wird übertragen...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Modell wird gesliced...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Modell wird repariert...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>Erfolgreich gespeichert, </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>Slicen erfolgreich, </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Seriellen Port wählen</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP-Adresse (Port)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Ich möchte</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Nach dem Slicen drucken</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Materialtyp</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Namen für das neue Material eingeben</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Schichthöhe</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Grundzeit</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Haftschichten</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Haftzeit</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Schichten mit Zeitübergang</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Größenanpassung</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>X-Anpassung</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Y-Anpassung</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Konturausgleich</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Fülldichte</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Wandstärke</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Füllstärke</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Hohler Boden</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Lichtintensität</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Bodenmodus</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Abgeschrägte Kante</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Projektion der Modelle</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Abstand zwischen Stütze und Modell</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>Modellname in das Raft gravieren</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Stütztyp</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Säulenförmig</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Profil auswählen</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Namen für das neue Profil eingeben</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Überhangschwelle</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Anhebungshöhe</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Querverbindung</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Y-förmige Verbindung</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Pfostengröße</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Spitzendurchmesser</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Spitzenwinkel</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Pfostendurchmesser</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Pfostenabstand</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Fußdurchmesser</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Fußhöhe</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Stammgröße</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Stammdurchmesser</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Stammfußdurchmesser</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Stammfußhöhe</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Kugelspitze aktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Kugeldurchmesser</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Nur Bodenstützen</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Bodendicke</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Nur außen</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;unterschiedliche Werte&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>Anzahl der Fußkontakte</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>Stützenoberteil</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>Stützenmitte</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>Stützenunterteil</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>Stützenfuß</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Spitzenlänge</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Unterer Durchmesser</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Plattformhöhe</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Plattformdicke</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Plattformform</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Sechseckige Aushöhlung</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Massiv</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Pfosten</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Oberer Durchmesser</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Obere Höhe</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Untere Höhe</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Kegelstumpf</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Quader</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Lochtiefe</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Lochdurchmesser</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Lochgröße</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Lochrichtung beschränken</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Lochrichtung</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Nicht beschränkt</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>Abgezogene Teile behalten</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Neue Schicht hinzufügen</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Aktuelle Schicht löschen</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Aktuelle Schicht kopieren</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Schichthöhe hinzufügen/löschen</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Schichthöhe hinzufügen</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Schichthöhe löschen</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Neu importierte Modelle automatisch anordnen</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>Neu importierte Projektdatei zusammenführen</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Nach dem Start nach Updates suchen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>SVG Render Mode</source>
        <translation>SVG-Darstellungsmodus</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fast Multiplier</source>
        <translation>Schnellfaktor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>Copyright 2026 Lumivexaline. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Inhalt des Feedbacks</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Protokolldateien senden</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Anzuhängende Dateien auswählen</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Feedback wird gesendet...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Netzwerkverbindung wird geprüft...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Bitte wählen Sie zuerst den Gerätetyp. Sie können den Gerätetyp über [Drucken]-&gt;[Gerätetyp] in der Menüleiste ändern.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Keine Modelle ausgewählt. Wählen Sie ein Modell aus, um es zu bearbeiten.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Fläche auf die Plattform</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Einzeln drehen</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Abstand zwischen den Modellen</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Höhere Modelle in die Mitte stellen</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Gleichmäßig skalieren</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Beim Erzeugen der Stützen ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Der Parameter „Anhebungshöhe“ wurde geändert. Die vorhandenen Stützen müssen vor dem automatischen Stützen gelöscht werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Beim Zugriff auf den Server ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Nach dem Leeren können die vorherigen Schritte nicht mehr rückgängig gemacht oder wiederholt werden. Möchten Sie die Rückgängig-Liste wirklich leeren?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Möchten Sie den Druck abbrechen?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Die Datei wird gerade gespeichert. Möchten Sie den Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Das Slicen läuft gerade. Möchten Sie es abbrechen?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>Der Druckauftrag läuft gerade. Möchten Sie ihn abbrechen?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Möchten Sie die Verbindung zum Gerät trennen?</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>Wenn die Schale des Modells mit Löchern erfolgreich extrahiert wird, werden die Löcher entfernt. Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Die Datei %1 ist bereits vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Wenn das Modell mit Lochinformationen als %1 gespeichert wird, wird das Teil ohne die Lochinformationen gespeichert. Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Wenn das Modell mit Stützen als %1 gespeichert wird, kann Lumivexaline nach dem erneuten Laden nicht mehr zwischen dem ursprünglichen Modell und den Stützen unterscheiden, was die Druckqualität verringern kann. Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Möchten Sie das Material „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Möchten Sie das Profil „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Netzwerkfehler!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Verbindung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Beim Schneiden des Modells ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Der Name von %1 erreicht die Grenze von 36 Byte. Bitte kürzen Sie den Namen und laden Sie die Datei vor dem Drucken erneut.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Der Dateiname ist länger als 36 Byte und kann nicht per USB oder WLAN an den 3D-Drucker gesendet werden. Den Namen auf %1 kürzen?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Die Druckdatei liegt außerhalb des Druckbereichs, der Drucker kann sie nicht drucken. </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>Diese SVG-Datei ist zu komplex und wurde automatisch vereinfacht, um Ruckeln der Anzeige und übermäßigen Speicherverbrauch zu vermeiden. Bei Bedarf können Sie die Anzeigegenauigkeit in den SVG-Optionen ändern.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Ungültiger Materialname eingegeben.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Ungültiger Profilname eingegeben.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Laden der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Mehrere Dateien auf einmal können nur geöffnet werden, wenn es STL-, OBJ-, 3MF- oder SLC-Dateien sind.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Das Gerät ist beschäftigt, bitte warten...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Beim Abtrennen der Löcher ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Ein Material mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Am Modell wurden Fehler gefunden. Sie können</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Das Modell überschreitet nach der Größenanpassung die maximale Druckgröße. Möchten Sie mit dem Slicen fortfahren?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Dieses Modell liegt nicht auf der Plattform. Möchten Sie es auf die Plattform setzen?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Modelle liegen außerhalb der Plattform. Möchten Sie mit dem Slicen fortfahren?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Nach dem Hinzufügen des Rafts ist das Modell zu hoch. Möchten Sie wirklich mit dem Slicen fortfahren?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Keine Schnittebene vorhanden. Zeichnen Sie zuerst eine Ebene mit der Maus und verwenden Sie dann die Schneiden-Funktion.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Kein Gerät verfügbar.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Die Datei fehlt oder es wurde keine Anwendung zum Öffnen der Datei %1 gefunden.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Nicht genügend Arbeitsspeicher!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Nicht genügend Arbeitsspeicher! Sie können versuchen, über [Bearbeiten]--[Rückgängig-Liste leeren] Speicher freizugeben.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Ein Profil mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Sollen die hinzugefügten Stützen vor dem automatischen Stützen gelöscht werden?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Änderungen an dieser Datei vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Stützen jetzt in dieser Datei speichern?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Das Modell wurde repariert.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Bei der Vorbereitung für das Hinzufügen von Stützen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Beim Extrahieren der Schalen der ausgewählten Modelle ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Die Datei %1 konnte nicht entfernt werden. Versuchen Sie es mit einem anderen Dateinamen erneut.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Beim Reparieren des Modells ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Speichern der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>Die Szene ist leer. Laden Sie ein Modell und klicken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Beim Senden der Druckdatei ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Beim Slicen ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>Sie verwenden die neueste Version von Lumivexaline.</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>Eine neue Version von Lumivexaline ist verfügbar. Möchten Sie sie herunterladen?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Die Erzeugung der Stützstrukturen ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Die letzte Aufgabe läuft noch, bitte warten...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Die TF-Karte des Druckers ist voll.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Unbekannter Fehler!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>Die Grafikkarte unterstützt nur alte OpenGL-Versionen. Bitte aktualisieren Sie den Treiber, damit er OpenGL 2.1 oder höher unterstützt.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Ein Modell mit Stützen unterstützt die Funktion „Fläche auf die Plattform“ nicht.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Schalenextraktion erfolgreich!</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>Profil erfolgreich importiert!</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>Import des Profils fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Der Titel des Feedbacks darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Der Inhalt des Feedbacks darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Der Titel des Feedbacks ist zu lang, er darf %1 Byte nicht überschreiten.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Der Inhalt des Feedbacks ist zu lang, er darf %1 Byte nicht überschreiten.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Es können nicht mehr als %1 Dateien angehängt werden.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Eine angehängte Datei darf nicht größer als %1M sein.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Beim Senden des Feedbacks sind Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Vielen Dank für Ihren wertvollen Vorschlag, wir werden uns entsprechend verbessern.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Möchten Sie das Senden des Feedbacks wirklich abbrechen?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Sie können den Gerätetyp über [Drucken]-&gt;[Gerätetyp] in der Menüleiste ändern.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Doppelklicken Sie auf eine Fläche, um sie auf die Bauplattform zu legen.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Wählen Sie diese Option, damit sich jedes Modell um seinen Mittelpunkt dreht.</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>Die Datei %1 lässt sich hier nicht öffnen: Dateityp wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>Dieses Gerät nimmt keine %1-Dateien: Die Druckdatei wird als %2 geschrieben.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>Die Datei %1 enthält %2 der %3 Dreiecke, die ihr Kopf angibt; nur diese wurden geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>Die Datei %1 enthält mehr als %2 Objekte, mehr als geöffnet werden können.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>Die Datei %1 enthält mehr als %2 Dreiecke, mehr als geöffnet werden können.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>Die Datei %1 ist beschädigt oder keine Modelldatei ihrer Art.</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>Das Modell ist nicht vollständig repariert. Übrig: %1 offene Kanten, %2 lose Flächen, %3 Kanten, die mehr als zwei Flächen oder entgegengesetzt ausgerichteten Flächen gehören.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>Es ist kein Update-Server eingerichtet, daher kann nicht nach Updates gesucht werden.</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>Es ist kein Feedback-Mailkonto eingerichtet, daher kann kein Feedback gesendet werden.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>Die Datei %1 enthält mehr als %2 Einträge, mehr als geöffnet werden können.</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>Die Datei %1 enthält keine Oberfläche: keine ihrer Flächen bedeckt eine Fläche, es gibt also nichts anzuzeigen oder zu drucken.</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>Die Datei %1 enthält einen Teil, der größer als %2 Byte ist, mehr als geöffnet werden kann.</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>Die Datei %1 enthält einen Text oder ein Tag, länger als %2 Zeichen, mehr als geöffnet werden kann.</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>Die Datei %1 liegt außerhalb des prüfbaren Bereichs: eine Ecke ist mehr als %2 mm vom Ursprung entfernt, daher ist nicht bekannt, ob ihr Modell geschlossen ist.</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>Die Datei %1 setzt Teile in Teile mehr als %2 Ebenen tief, mehr als geöffnet werden kann.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>Die Datei %1 enthält neben ihren Modellen mehr als %2 Zeichen, mehr als geöffnet werden kann.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>Die Datei %1 enthält mehr als %2 Eckpunkte, mehr als ihre Dreiecke nutzen können; sie wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>Die Datei %1 platziert ein Modell außerhalb des Koordinatenbereichs, der dargestellt werden kann; sie wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>Die Datei %1 enthält eine Dokumenttyp-Deklaration, die ihr Format nicht erlaubt; sie wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>Die Datei %1 ist in einer anderen Kodierung als UTF-8 oder UTF-16 geschrieben; sie wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: Der temporäre Ordner %2 kann die Kopie, über die sie gelesen wird, nicht aufnehmen (%3).</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>Die Datei %1 ist zu groß zum Lesen: Ihre Modelle belegen beim Lesen mehr als %2 Bytes; sie wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>Die temporäre Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>Standard Grau</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>Standard Weiß</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Zäh Grau</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>Standard Schwarz</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>Standard Transparent</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>Standard Beige</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>Standard Blau</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Hochdetail Grau</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>Hochdetail Weiß</translation>
    </message>
    <message>
        <source>Water Washable Grey</source>
        <translation>Wasserwaschbar Grau</translation>
    </message>
    <message>
        <source>Water Washable White</source>
        <translation>Wasserwaschbar Weiß</translation>
    </message>
    <message>
        <source>Water Washable Black</source>
        <translation>Wasserwaschbar Schwarz</translation>
    </message>
    <message>
        <source>Flexible Black</source>
        <translation>Flexibel Schwarz</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Gießbar Wachs</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Gießbar Grün</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>Elastisch Transparent</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Dentalmodell Beige</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Dentalmodell Grau</translation>
    </message>
    <message>
        <source>Dental Gingiva Pink</source>
        <translation>Dental-Gingiva Rosa</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>Dental-Löffel Blau</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>Dental-Bohrschablone Transparent</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>Dentalguss Orange</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>ABS-ähnlich Grau</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>ABS-ähnlich Weiß</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>ABS-ähnlich Schwarz</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>Hochtemperatur Bernstein</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Schmuckguss Rot</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Schmuckguss Violett</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>Technisch zäh Weiß</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>Technisch robust Grau</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>Pflanzenbasiert Grün</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>Pflanzenbasiert Beige</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Hautton</translation>
    </message>
    <message>
        <source>Universal Grey</source>
        <translation>Universal Grau</translation>
    </message>
    <message>
        <source>Universal White</source>
        <translation>Universal Weiß</translation>
    </message>
    <message>
        <source>Universal Black</source>
        <translation>Universal Schwarz</translation>
    </message>
    <message>
        <source>Universal Clear</source>
        <translation>Universal Transparent</translation>
    </message>
    <message>
        <source>Universal Blue</source>
        <translation>Universal Blau</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>Universal Rot</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>Universal Gelb</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>Universal Grün</translation>
    </message>
    <message>
        <source>Rapid Grey</source>
        <translation>Schnell Grau</translation>
    </message>
    <message>
        <source>Rapid White</source>
        <translation>Schnell Weiß</translation>
    </message>
    <message>
        <source>Tough Black</source>
        <translation>Zäh Schwarz</translation>
    </message>
    <message>
        <source>Precision Grey</source>
        <translation>Präzision Grau</translation>
    </message>
    <message>
        <source>Precision Beige</source>
        <translation>Präzision Beige</translation>
    </message>
    <message>
        <source>Precision Clear</source>
        <translation>Präzision Transparent</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Benutzerdefiniertes Material]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Dentalmodell Beige</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Dentalmodell Grau</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Gießbar Wachs</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Gießbar Grün</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Hochdetail Grau</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Zäh Grau</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Schmuckguss Rot</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Schmuckguss Violett</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Nach dem Schneiden bleiben die neuen Modelle an ihrer ursprünglichen Position
und werden nicht mehr automatisch verschoben.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Nicht unterstützter Dateityp</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Halten Sie Strg gedrückt und ziehen Sie mit der linken Maustaste, um eine Querverbindung oder schräge Stütze hinzuzufügen.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Halten Sie Strg und die linke Maustaste gedrückt, um Stützen im gewählten Bereich zu löschen.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Klicken Sie mit der linken Maustaste auf zu bearbeitende Stützen (mit Strg Mehrfachauswahl),
klicken Sie mit der rechten Maustaste, um die ausgewählten Stützen zu bearbeiten.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Automatische Stützen oder Stützen entfernen nur für das ausgewählte Modell.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Legt fest, an welchen Flächen des Modells Stützen erzeugt werden.
Je höher der Wert, desto eher bleiben Flächen mit kleinem Winkel
zur Senkrechten ohne Stützen.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Der Durchmesser der Kontaktstelle zwischen Stütze und Modell. Je größer
der Durchmesser, desto stabiler die Stütze und desto schwerer zu entfernen.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Der Winkel zwischen Spitzenschräge und Senkrechter; ein kleinerer
Winkel ergibt eine längere Spitze.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Der Durchmesser des Stützpfostens; je größer der Durchmesser,
desto stabiler die Stütze und desto schwerer zu entfernen.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Der Durchmesser des Fußes; je größer der Fußdurchmesser, desto besser
haften die Stützen auf der Bauplattform und desto schwerer sind sie zu entfernen.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Die Höhe des verstärkten Stützenfußes; je höher der Fuß,
desto stabiler das Stützenende und desto schwerer zu entfernen.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Der Abstand zwischen den Pfosten; je kleiner der Wert, desto dichter stehen die Pfosten.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Hebt das Modell auf die eingegebene Anhebungshöhe und erzeugt dann automatische Stützen.
0 bedeutet: Die Modellposition bleibt unverändert.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Verbindet benachbarte Stützen mit einer Schrägstrebe für einen stabileren Halt.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Verbindet einen Teil der Stützpunkte mit zwei benachbarten Stützen, sodass keine einzeln
stehenden Stützen bleiben; das verringert innere Stützen und spart Harz.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Setzt eine Kugel an das Stützenende, an dem die Stütze das Modell berührt,
für eine festere Verbindung zwischen Stütze und Modell.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Ein größerer Kugeldurchmesser verbindet Stütze und Modell fester,
macht die Kugelstütze nach dem Druck aber schwerer zu entfernen.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Stützen nur an der Unterseite des Modells automatisch erzeugen.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Legt fest, welche Teile des Modells zum Boden gehören, also in welchem
Dickenbereich automatische Stützen erzeugt werden.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Nur Stützen erzeugen, die auf der Bauplattform stehen.</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>Die Länge der Spitzenschräge.</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>Die Anzahl der Kontaktpunkte am Fuß innerer Stützen.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Legt variable Schichthöhe und Verhältnis für bestimmte Z-Höhen fest. Alles lässt sich ändern:
Rechtsklick auf die Schichthöhenspalte des Modells, dann variable Schichthöhe hinzufügen oder löschen.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Legt das Verhältnis der variablen Schichthöhe zur Grundschichthöhe fest,
die im Dialog „Expertenmodus“ eingestellt wird.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Variable Schichthöhe und Verhältnis für die angegebene Modellhöhe hinzufügen.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Variable Schichthöhe und Verhältnis für die angegebene Modellhöhe löschen.</translation>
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
