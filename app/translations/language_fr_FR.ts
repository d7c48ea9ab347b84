<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Augmenter</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuer</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Teinte :</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturation :</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valeur :</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge :</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;ert :</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Ble&amp;u :</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canal a&amp;lpha :</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML :</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Sélectionner une couleur</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Couleurs de &amp;base</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Couleurs &amp;personnalisées</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Choisir une couleur à l&apos;écran</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Voir dans :</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Affichage liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Affichage détaillé</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fichier :</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fichiers &amp;cachés</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Emplacements récents</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copier l&apos;adresse du l&amp;ien</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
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
        <translation>À propos de Lumivexaline</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Connecter la machine</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Définir le plan de coupe</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Modifier les supports</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Liste des fichiers</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>Options SVG</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Options des trous</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Options d&apos;extraction de coque</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Définir la position</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Définir la rotation</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Enregistrer le nouveau matériau</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Enregistrer le nouveau profil</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Définir les dimensions</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Sélectionner un fichier à charger</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Sélectionner le type de machine</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Sélectionner un emplacement pour enregistrer le fichier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Options des supports</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Définir la vue</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Charger un fichier...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Tout enregistrer...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>Enregistrer la sélection...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Effacer les fichiers récents</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Vider l&apos;historique d&apos;annulation</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>Sélectionner les supports flottants</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Disposer tout automatiquement</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Miroir des modèles</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Miroir X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Miroir Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Miroir Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Réparer les modèles</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Trou de drainage</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Extraire la coque</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Empilement multiple</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Type de machine</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Orthographique</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Vue d&apos;origine</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vue de gauche</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vue de droite</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vue arrière</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Afficher le contour du modèle</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Afficher le contour de tranche du modèle</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Afficher les surplombs raides</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Afficher uniquement les points de support</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activer/Désactiver</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Définir le seuil de surplomb</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Assistant de démarrage</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Partage de modèles</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Sur le plateau</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Chacun sur le plateau</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Pouces-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Pouces</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Lancer la coupe</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Utiliser l&apos;extrudeur droit</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Utiliser l&apos;extrudeur gauche</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Sélection du modèle</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Supports automatiques</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Effacer les supports</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Séparer les trous</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Effacer les trous</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Opérations sur les couches</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Options de plateforme surélevée</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Effacer les piliers</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Ajouter/Supprimer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Réparer le modèle</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Enregistrer comme nouveau</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rechercher à nouveau</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Plus d&apos;options &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>Centrer le modèle</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>Centrer le modèle haut</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>Côté X</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>Côté Y</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Dessiner à la souris</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Plan X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Plan Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Plan Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Garder les pièces en place</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Temps d&apos;impression estimé</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Matériau estimé</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Millilitre</translation>
    </message>
    <message>
        <source>Layer Count</source>
        <translation>Nombre de couches</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Nombre de couches de base</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>Temps d&apos;exposition de base</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>État de la machine</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Préchauffage</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Retour à l&apos;origine</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Progression de l&apos;impression</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Commandes d&apos;impression</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Découpe du modèle...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Séparation des trous...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Génération des structures de support...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Préparation de l&apos;ajout des supports...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Extraction des coques des modèles sélectionnés...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Chargement du fichier</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Enregistrement du fichier</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Envoi du fichier d&apos;impression...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Découpage du modèle en couches...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Réparation du modèle...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>Enregistrement réussi, </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>Découpage réussi, </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>ouvrir le dossier</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Mode de connexion</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Sélectionner la machine</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Sélectionner le port série</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Adresse IP (port)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Je veux</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Imprimer après le découpage</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Type de matériau</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Saisissez un nom pour le nouveau matériau</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Hauteur de couche</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Temps de base</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Couches d&apos;adhérence</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Temps d&apos;adhérence</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Couches de transition</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Ajustement de taille</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>Ajustement X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Ajustement Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Compensation du contour</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densité de remplissage</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Épaisseur de la coque</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Épaisseur du remplissage</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base creuse</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Intensité lumineuse</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Radeau</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Mode de base</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Bord biseauté</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Projection des modèles</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Espace entre support et modèle</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>Graver le nom du modèle sur le radeau</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Type de support</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>En colonne</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Sélectionner un profil</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Saisissez un nom pour le nouveau profil</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Seuil de surplomb</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Hauteur de levée</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Connexion croisée</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Connexion en Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Taille des piliers</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Diamètre de la pointe</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Angle de la pointe</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diamètre du pilier</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Espacement des piliers</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diamètre de la base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Hauteur de la base</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Taille du tronc</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Diamètre du tronc</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Diamètre de la base du tronc</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Hauteur de la base du tronc</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Activer la bille de pointe</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Diamètre de la bille</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Supports du dessous uniquement</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Épaisseur du dessous</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Extérieur uniquement</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;valeurs différentes&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>Nombre de contacts de la base</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>Haut du support</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>Milieu du support</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>Bas du support</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>Base du support</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Longueur de la pointe</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diamètre inférieur</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Hauteur du plateau</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Épaisseur du plateau</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Forme du plateau</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Évidement hexagonal</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Pilier</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Diamètre supérieur</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Hauteur supérieure</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Hauteur inférieure</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Tronc de cône</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Pavé</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Profondeur du trou</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Diamètre du trou</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Taille du trou</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Restreindre la direction du trou</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Direction du trou</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Non restreinte</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>Conserver les parties soustraites</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Ajouter une couche</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Supprimer la couche actuelle</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Copier la couche actuelle</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Ajouter/supprimer une hauteur de couche</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Ajouter une hauteur de couche</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Supprimer la hauteur de couche</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Disposer automatiquement les modèles importés</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>Fusionner le projet importé</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Rechercher des mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>SVG Render Mode</source>
        <translation>Mode de rendu SVG</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Précis</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fast Multiplier</source>
        <translation>Multiplicateur rapide</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>Copyright 2026 Lumivexaline. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Journal des modifications</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Contenu du commentaire</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Envoyer les fichiers journaux</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Votre e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Choisir les pièces jointes</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Envoi des commentaires...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Vérification de la connexion réseau...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Veuillez d&apos;abord sélectionner le type de machine. Vous pouvez le modifier via [Imprimer]-&gt;[Type de machine] dans la barre de menus.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Aucun modèle sélectionné. Sélectionnez un modèle pour le modifier.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Face sur le plateau</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Pivoter séparément</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Espace entre les modèles</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Placer les modèles les plus hauts au centre</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Mise à l&apos;échelle uniforme</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Une erreur s&apos;est produite lors de la génération des supports !</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Le paramètre « Hauteur de levée » a été modifié. Les supports existants doivent être supprimés avant la génération automatique. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;accès au serveur.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Une fois l&apos;historique vidé, vous ne pourrez plus annuler ni rétablir les étapes précédentes. Voulez-vous vraiment vider l&apos;historique d&apos;annulation ?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Voulez-vous interrompre l&apos;impression ?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>L&apos;enregistrement du fichier est en cours. Voulez-vous l&apos;interrompre ?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Le découpage est en cours. Voulez-vous l&apos;interrompre ?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>L&apos;impression est en cours. Voulez-vous l&apos;interrompre ?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Voulez-vous déconnecter la machine ?</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>Si l&apos;extraction de la coque du modèle réussit, les trous seront supprimés. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Si le modèle avec des trous est enregistré au format %1, la pièce sera enregistrée sans les informations de trous. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Si le modèle avec supports est enregistré au format %1, Lumivexaline ne pourra plus distinguer le modèle d&apos;origine des supports après rechargement, ce qui peut réduire la qualité d&apos;impression. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment retirer le matériau « %1 » ?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment retirer le profil « %1 » ?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Erreur réseau !</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Une erreur s&apos;est produite lors de la coupe du modèle !</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Le nom de %1 atteint la limite de 36 octets. Raccourcissez-le et rechargez le fichier avant d&apos;imprimer.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Le nom du fichier dépasse 36 octets et ne peut pas être envoyé à l&apos;imprimante 3D par USB ou Wi-Fi. Raccourcir le nom en %1 ?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Le fichier d&apos;impression dépasse la zone d&apos;impression, l&apos;imprimante ne peut pas l&apos;imprimer. </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>Ce fichier SVG est trop complexe et a été simplifié automatiquement pour éviter les saccades d&apos;affichage et une consommation de mémoire excessive. Si nécessaire, vous pouvez modifier la précision d&apos;affichage dans les options SVG.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Nom de matériau non valide.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Nom de profil non valide.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Échec du chargement du fichier</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Impossible d&apos;ouvrir plusieurs fichiers à la fois, sauf s&apos;il s&apos;agit de fichiers STL, OBJ, 3MF ou SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>La machine est occupée, veuillez patienter...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Une erreur s&apos;est produite lors de la séparation des trous !</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Un matériau portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Le modèle comporte des erreurs. Vous pouvez</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Après l&apos;ajustement de taille, le modèle dépasse la taille d&apos;impression maximale. Voulez-vous poursuivre le découpage ?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Ce modèle n&apos;est pas sur le plateau. Voulez-vous l&apos;y poser ?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Des modèles sont hors du plateau. Voulez-vous poursuivre le découpage ?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Le modèle est trop haut après l&apos;ajout du radeau. Voulez-vous vraiment poursuivre le découpage ?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Aucun plan de coupe disponible. Dessinez d&apos;abord un plan à la souris, puis utilisez la fonction Couper.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Aucune machine disponible.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Fichier manquant ou aucune application trouvée pour ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Mémoire insuffisante ! Vous pouvez essayer de libérer de la mémoire via [Édition]--[Vider l&apos;historique d&apos;annulation].</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Un profil portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Supprimer les supports ajoutés avant la génération automatique ?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Enregistrer les modifications de ce fichier avant de fermer ?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Enregistrer maintenant les supports dans ce fichier ?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Le modèle a été réparé.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Une erreur s&apos;est produite lors de la préparation de l&apos;ajout des supports.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;extraction des coques des modèles sélectionnés.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Impossible de supprimer le fichier %1. Réessayez avec un autre nom de fichier.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Une erreur s&apos;est produite lors de la réparation du modèle !</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Échec de l&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>La scène est vide. Chargez un modèle, puis cliquez à nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;envoi du fichier d&apos;impression !</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Une erreur s&apos;est produite lors du découpage !</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>Vous utilisez la dernière version de Lumivexaline.</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>Une nouvelle version de Lumivexaline est disponible. Voulez-vous la télécharger ?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Génération des structures de support terminée.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>La tâche précédente est en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>La carte TF de l&apos;imprimante est pleine.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Erreur inconnue !</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>La carte graphique ne prend en charge que d&apos;anciennes versions d&apos;OpenGL. Nous vous conseillons de mettre à jour le pilote pour qu&apos;il prenne en charge OpenGL 2.1 ou une version ultérieure.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>La fonction « Face sur le plateau » n&apos;est pas disponible pour un modèle avec supports.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Extraction de la coque réussie !</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>Importation du profil réussie !</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>Échec de l&apos;importation du profil !</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Le titre du commentaire ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Le contenu du commentaire ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Le titre du commentaire est trop long : %1 octets au maximum.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Le contenu du commentaire est trop long : %1 octets au maximum.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Impossible de joindre plus de %1 fichiers.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>La taille d&apos;une pièce jointe ne peut pas dépasser %1 Mo.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Des erreurs se sont produites lors de l&apos;envoi des commentaires.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Merci pour votre précieuse suggestion, nous en tiendrons compte pour nous améliorer.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Voulez-vous vraiment interrompre l&apos;envoi des commentaires ?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Vous pouvez modifier le type de machine via [Imprimer]-&gt;[Type de machine] dans la barre de menus.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Double-cliquez sur une face pour la poser sur le plateau.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Cochez cette option pour faire pivoter chaque modèle autour de son centre.</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>Le fichier %1 est d&apos;un type qui ne peut pas être ouvert ici.</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>Cette machine n&apos;accepte pas les fichiers %1 : le fichier d&apos;impression est écrit en %2.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>Le fichier %1 contient %2 des %3 triangles annoncés par son en-tête ; seuls ceux-ci ont été ouverts.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>Le fichier %1 contient plus de %2 objets, plus qu&apos;il n&apos;est possible d&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>Le fichier %1 contient plus de %2 triangles, plus qu&apos;il n&apos;est possible d&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>Le fichier %1 est endommagé ou n&apos;est pas un fichier de modèle de ce type.</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>Le modèle n&apos;est pas entièrement réparé. Restent : %1 arêtes ouvertes, %2 faces isolées, %3 arêtes partagées par plus de deux faces ou par des faces orientées en sens opposés.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>Aucun serveur de mises à jour n&apos;est configuré : impossible de rechercher des mises à jour.</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>Aucun compte de messagerie pour les commentaires n&apos;est configuré : impossible d&apos;envoyer des commentaires.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>Le fichier %1 contient plus de %2 entrées, plus qu&apos;il n&apos;est possible d&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>Le fichier %1 ne contient aucune surface : aucune de ses faces ne couvre une aire, il n&apos;y a donc rien à afficher ni à imprimer.</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>Le fichier %1 contient une partie de plus de %2 octets, plus qu&apos;il n&apos;est possible d&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>Le fichier %1 contient un texte ou une balise de plus de %2 caractères, plus qu&apos;il n&apos;est possible d&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>Le fichier %1 se trouve hors de la plage vérifiable : un sommet est à plus de %2 mm de l&apos;origine, on ne sait donc pas si son modèle est fermé.</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>Le fichier %1 place des pièces dans des pièces sur plus de %2 niveaux, plus qu&apos;il n&apos;est possible d&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>Le fichier %1 contient plus de %2 caractères en dehors de ses modèles, plus qu&apos;il n&apos;est possible d&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>Le fichier %1 contient plus de %2 sommets, plus que ses triangles ne peuvent en utiliser ; il n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>Le fichier %1 place un modèle hors de la plage de coordonnées qui peut être affichée ; il n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>Le fichier %1 contient une déclaration de type de document, que son format n&apos;autorise pas ; il n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>Le fichier %1 est écrit dans un encodage autre que UTF-8 ou UTF-16 ; il n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu : le dossier temporaire %2 ne peut pas recevoir la copie par laquelle il est lu (%3).</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>Le fichier %1 est trop volumineux pour être lu : ses modèles occupent plus de %2 octets à la lecture ; il n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>Le fichier temporaire %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>Gris standard</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>Blanc standard</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Gris résistant</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>Noir standard</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>Transparent standard</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>Beige standard</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>Bleu standard</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Gris haute définition</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>Blanc haute définition</translation>
    </message>
    <message>
        <source>Water Washable Grey</source>
        <translation>Gris lavable à l&apos;eau</translation>
    </message>
    <message>
        <source>Water Washable White</source>
        <translation>Blanc lavable à l&apos;eau</translation>
    </message>
    <message>
        <source>Water Washable Black</source>
        <translation>Noir lavable à l&apos;eau</translation>
    </message>
    <message>
        <source>Flexible Black</source>
        <translation>Noir flexible</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Cire calcinable</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Vert calcinable</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>Transparent élastique</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Beige modèle dentaire</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Gris modèle dentaire</translation>
    </message>
    <message>
        <source>Dental Gingiva Pink</source>
        <translation>Rose gencive dentaire</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>Bleu porte-empreinte dentaire</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>Transparent guide dentaire</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>Orange coulée dentaire</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>Gris type ABS</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>Blanc type ABS</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>Noir type ABS</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>Ambre haute température</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Rouge coulée bijouterie</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Violet coulée bijouterie</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>Blanc technique résistant</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>Gris technique durable</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>Vert d&apos;origine végétale</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>Beige d&apos;origine végétale</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Teinte chair</translation>
    </message>
    <message>
        <source>Universal Grey</source>
        <translation>Gris universel</translation>
    </message>
    <message>
        <source>Universal White</source>
        <translation>Blanc universel</translation>
    </message>
    <message>
        <source>Universal Black</source>
        <translation>Noir universel</translation>
    </message>
    <message>
        <source>Universal Clear</source>
        <translation>Transparent universel</translation>
    </message>
    <message>
        <source>Universal Blue</source>
        <translation>Bleu universel</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>Rouge universel</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>Jaune universel</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>Vert universel</translation>
    </message>
    <message>
        <source>Rapid Grey</source>
        <translation>Gris rapide</translation>
    </message>
    <message>
        <source>Rapid White</source>
        <translation>Blanc rapide</translation>
    </message>
    <message>
        <source>Tough Black</source>
        <translation>Noir résistant</translation>
    </message>
    <message>
        <source>Precision Grey</source>
        <translation>Gris précision</translation>
    </message>
    <message>
        <source>Precision Beige</source>
        <translation>Beige précision</translation>
    </message>
    <message>
        <source>Precision Clear</source>
        <translation>Transparent précision</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Matériau personnalisé]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Beige modèle dentaire</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Gris modèle dentaire</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Cire calcinable</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Vert calcinable</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Gris haute définition</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Gris résistant</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Rouge coulée bijouterie</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Violet coulée bijouterie</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Après la coupe, les nouveaux modèles restent à leur position d&apos;origine
et ne sont plus déplacés automatiquement.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Type de fichier non pris en charge</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Maintenez Ctrl et faites glisser avec le bouton gauche pour ajouter une connexion croisée ou un support incliné.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Maintenez Ctrl et le bouton gauche pour supprimer les supports de la zone sélectionnée.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Cliquez avec le bouton gauche pour sélectionner les supports à modifier (Ctrl pour une sélection multiple),
cliquez avec le bouton droit pour modifier les supports sélectionnés.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Appliquer Supports automatiques ou Effacer les supports au modèle sélectionné uniquement.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Détermine les zones de la surface du modèle où générer des supports ;
plus la valeur est élevée, moins les faces faiblement inclinées par rapport
à la verticale reçoivent de supports.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Diamètre de la partie en contact entre le support et le modèle. Plus le
diamètre est grand, plus le support est solide et difficile à retirer.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Angle entre la pente de la pointe et la verticale ; un angle plus
petit donne une pointe plus longue.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diamètre du pilier de support ; plus il est grand, plus le support
est solide et difficile à retirer.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diamètre de la base du pilier ; plus il est grand, mieux les supports adhèrent
au plateau, mais plus ils sont difficiles à retirer.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Hauteur de la partie renforcée au bas du support ; plus la base est
haute, plus le bas du support est solide et difficile à retirer.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Espacement entre les piliers ; plus la valeur est petite, plus les piliers sont rapprochés.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Place le modèle à la hauteur de levée saisie, puis génère les supports automatiques.
0 signifie que la position du modèle ne change pas.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Relie les supports voisins par une entretoise oblique pour plus de solidité et de stabilité.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Relie une partie des points de support à deux supports voisins, sans supports
isolés, ce qui réduit les supports intérieurs et économise de la résine.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Ajoute une bille à l&apos;extrémité du support en contact avec le
modèle, pour une liaison plus solide entre support et modèle.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Une bille plus grande rend la liaison entre support et
modèle plus solide, mais plus difficile à retirer après l&apos;impression.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Génère automatiquement des supports uniquement sous le modèle.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Détermine quelles parties du modèle appartiennent au dessous, c&apos;est-à-dire dans quelle
plage d&apos;épaisseur les supports automatiques sont générés.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Génère uniquement des supports reposant sur le plateau.</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>Longueur de la pente de la pointe.</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>Nombre de points de contact à la base des supports intérieurs.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Définit la hauteur de couche variable et son rapport à des hauteurs Z données ; tout peut être modifié
d&apos;un clic droit dans la colonne des hauteurs de couche du modèle, pour ajouter ou supprimer une hauteur variable.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Définit le rapport entre la hauteur de couche variable et la hauteur de couche de base,
réglée dans la boîte de dialogue du mode Expert.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Ajoute une hauteur de couche variable et son rapport à la hauteur de modèle indiquée.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Supprime la hauteur de couche variable et son rapport à la hauteur de modèle indiquée.</translation>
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
