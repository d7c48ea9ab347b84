<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <location filename="../src/base/TextMgrExtra.cpp" line="+54"/>
        <source>&amp;Select All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Step up</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step &amp;down</source>
        <translation>&amp;Disminuir</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <location line="+1"/>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturación:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Val:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Green:</source>
        <translation>V&amp;erde:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bl&amp;ue:</source>
        <translation>Az&amp;ul:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A&amp;lpha channel:</source>
        <translation>Canal a&amp;lfa:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Basic colors</source>
        <translation>Colores &amp;básicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Custom colors</source>
        <translation>Colores &amp;personalizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Añadir a colores personalizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pick Screen Color</source>
        <translation>T&amp;omar color de la pantalla</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <location line="-32"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location line="+32"/>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Directory</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New Folder</source>
        <translation>Crear carpeta nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail View</source>
        <translation>Vista detallada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of type:</source>
        <translation>Archivos de tipo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Folder</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar archivos &amp;ocultos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Folder</source>
        <translation>&amp;Carpeta nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Places</source>
        <translation>Lugares recientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Computer</source>
        <translation>Mi equipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>¿Seguro que desea eliminar «%1»?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location line="-54"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location line="-26"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <location line="+10"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Link Location</source>
        <translation>Copiar &amp;ubicación del enlace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <location filename="../src/base/TextList.cpp" line="+150"/>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <location line="-140"/>
        <source>About Lumivexaline</source>
        <translation>Acerca de Lumivexaline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect Machine</source>
        <translation>Conectar máquina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Cut Plane</source>
        <translation>Establecer plano de corte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Support</source>
        <translation>Editar soportes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+149"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-148"/>
        <location line="+33"/>
        <source>File List</source>
        <translation>Lista de archivos</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>SVG Options</source>
        <translation>Opciones de SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hole Options</source>
        <translation>Opciones de agujeros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract Shell Options</source>
        <translation>Opciones de extracción de carcasa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Position</source>
        <translation>Establecer posición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Rotation</source>
        <translation>Establecer rotación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save New Material</source>
        <translation>Guardar material nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save New Profile</source>
        <translation>Guardar perfil nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Dimensions</source>
        <translation>Establecer dimensiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a file for loading</source>
        <translation>Seleccionar un archivo para cargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select type of Machine</source>
        <translation>Seleccionar el tipo de máquina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a path for saving file</source>
        <translation>Seleccionar una ruta para guardar el archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Supports Options</source>
        <translation>Opciones de soportes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set View</source>
        <translation>Establecer vista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load File...</source>
        <translation>Cargar archivo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save All...</source>
        <translation>Guardar todo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Selected...</source>
        <translation>Guardar selección...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear recent files</source>
        <translation>Borrar archivos recientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty Undo-Stack</source>
        <translation>Vaciar el historial de deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+54"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Select Suspending Supports</source>
        <translation>Seleccionar soportes flotantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Layout All</source>
        <translation>Distribuir todo automáticamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirror Models</source>
        <translation>Reflejar modelos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirror X</source>
        <translation>Reflejar X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirror Y</source>
        <translation>Reflejar Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirror Z</source>
        <translation>Reflejar Z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair Models</source>
        <translation>Reparar modelos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supports</source>
        <translation>Soportes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leading Hole</source>
        <translation>Orificio de drenaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract Shell</source>
        <translation>Extraer carcasa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi-Stacking</source>
        <translation>Apilamiento múltiple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+255"/>
        <source>Machine Type</source>
        <translation>Tipo de máquina</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orthographic</source>
        <translation>Ortográfica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home View</source>
        <translation>Vista inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top View</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom View</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left View</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right View</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front View</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back View</source>
        <translation>Vista posterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Model Outline</source>
        <translation>Mostrar el contorno del modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Model Slice Outline</source>
        <translation>Mostrar el contorno de corte del modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Steep Overhang</source>
        <translation>Mostrar voladizos pronunciados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Support Points Only</source>
        <translation>Mostrar solo los puntos de soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable/Disable</source>
        <translation>Activar/Desactivar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Overhang Threshold</source>
        <translation>Establecer umbral de voladizo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help Contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Run Wizard</source>
        <translation>Asistente de primer inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model Sharing</source>
        <translation>Compartir modelos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On Platform</source>
        <translation>En la plataforma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On Platform Separately</source>
        <translation>Cada uno en la plataforma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inches-&gt;mm</source>
        <translation>Pulgadas-&gt;mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Pulgadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximun</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Cut</source>
        <translation>Iniciar corte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Right Extruder</source>
        <translation>Usar extrusor derecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Left Extruder</source>
        <translation>Usar extrusor izquierdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+67"/>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+23"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Model Select</source>
        <translation>Selección de modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Supports</source>
        <translation>Soportes automáticos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Supports</source>
        <translation>Borrar soportes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split Holes</source>
        <translation>Separar orificios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Holes</source>
        <translation>Borrar orificios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layer Operators</source>
        <translation>Operaciones de capa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brackets Options</source>
        <translation>Opciones de plataforma elevada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Posts</source>
        <translation>Borrar pilares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add/Delete</source>
        <translation>Añadir/Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair model</source>
        <translation>Reparar modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete model</source>
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As New</source>
        <translation>Guardar como nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Configuration</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+42"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rescan</source>
        <translation>Volver a buscar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More Options &gt;&gt;</source>
        <translation>Más opciones &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centre Model</source>
        <translation>Centrar modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centre High Model</source>
        <translation>Centrar modelo alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X Side</source>
        <translation>Lado X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y Side</source>
        <translation>Lado Y</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw With Mouse</source>
        <translation>Dibujar con el ratón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane X</source>
        <translation>Plano X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane Y</source>
        <translation>Plano Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane Z</source>
        <translation>Plano Z</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep parts in place</source>
        <translation>Mantener las piezas en su lugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estimated Print Time</source>
        <translation>Tiempo de impresión estimado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estimated Material</source>
        <translation>Material estimado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Millilitre</source>
        <translation>Mililitro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layer Count</source>
        <translation>Número de capas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom Layer Count</source>
        <translation>Número de capas de base</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Exposure Time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Bottom Exposure Time</source>
        <translation>Tiempo de exposición de base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine Status</source>
        <translation>Estado de la máquina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preheat</source>
        <translation>Precalentando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homing</source>
        <translation>Buscando origen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Progress</source>
        <translation>Progreso de impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Controls</source>
        <translation>Controles de impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cutting model...</source>
        <translation>Cortando el modelo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spliting holes...</source>
        <translation>Separando orificios...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generating support structures...</source>
        <translation>Generando estructuras de soporte...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preprocessing for adding supports...</source>
        <translation>Preparando la adición de soportes...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting shells of selected models...</source>
        <translation>Extrayendo las carcasas de los modelos seleccionados...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading file</source>
        <translation>Cargando archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saving file</source>
        <translation>Guardando archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streaming printing file...</source>
        <translation>Enviando el archivo de impresión...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slicing model...</source>
        <translation>Laminando el modelo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing model...</source>
        <translation>Reparando el modelo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save success, </source>
        <translation>Guardado correctamente, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slice success, </source>
        <translation>Laminado correcto, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open the folder</source>
        <translation>abrir la carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect Mode</source>
        <translation>Modo de conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Machine</source>
        <translation>Seleccionar máquina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Serial</source>
        <translation>Seleccionar puerto serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP Address (port)</source>
        <translation>Dirección IP (puerto)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I want to</source>
        <translation>Quiero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print When Slice Done</source>
        <translation>Imprimir al terminar el laminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material Type</source>
        <translation>Tipo de material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a name for the new material</source>
        <translation>Introduzca un nombre para el nuevo material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layer Height</source>
        <translation>Altura de capa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base Time</source>
        <translation>Tiempo base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attach Layer</source>
        <translation>Capas de adhesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attach Time</source>
        <translation>Tiempo de adhesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gradual Time Layers</source>
        <translation>Capas de transición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size Adjust</source>
        <translation>Ajuste de tamaño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X Adjust</source>
        <translation>Ajuste X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y Adjust</source>
        <translation>Ajuste Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outline Compensation</source>
        <translation>Compensación de contorno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill Density</source>
        <translation>Densidad de relleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell Thickness</source>
        <translation>Grosor de la carcasa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Infill Thickness</source>
        <translation>Grosor del relleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hollow Base</source>
        <translation>Base hueca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Intensity</source>
        <translation>Intensidad de luz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raft</source>
        <translation>Balsa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base Mode</source>
        <translation>Modo de base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bevel Edge</source>
        <translation>Borde biselado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Projection of Models</source>
        <translation>Proyección de los modelos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space Between Support And Model</source>
        <translation>Espacio entre soporte y modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engrave Model Name on Raft</source>
        <translation>Grabar el nombre del modelo en la balsa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supports Type</source>
        <translation>Tipo de soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columnar</source>
        <translation>Columnar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Profile</source>
        <translation>Seleccionar perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a name for the new profile</source>
        <translation>Introduzca un nombre para el nuevo perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overhang Threshold</source>
        <translation>Umbral de voladizo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise Height</source>
        <translation>Altura de elevación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross Connection</source>
        <translation>Conexión cruzada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-shaped Connection</source>
        <translation>Conexión en Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post Size</source>
        <translation>Tamaño de pilar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip Diameter</source>
        <translation>Diámetro de la punta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip Angle</source>
        <translation>Ángulo de la punta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post Diameter</source>
        <translation>Diámetro del pilar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post Space</source>
        <translation>Separación de pilares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base Diameter</source>
        <translation>Diámetro de la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base Height</source>
        <translation>Altura de la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trunk Size</source>
        <translation>Tamaño del tronco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trunk Diameter</source>
        <translation>Diámetro del tronco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trunk Base Diameter</source>
        <translation>Diámetro de base del tronco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trunk Base Height</source>
        <translation>Altura de base del tronco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Tip Ball</source>
        <translation>Activar bola en la punta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip Ball Diameter</source>
        <translation>Diámetro de la bola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom Support Only</source>
        <translation>Solo soportes inferiores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom Thickness</source>
        <translation>Grosor inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exterior Only</source>
        <translation>Solo exterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;different values&gt;</source>
        <translation>&lt;valores distintos&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base Contect Number</source>
        <translation>Número de contactos de la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support Top</source>
        <translation>Parte superior del soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support Middle</source>
        <translation>Parte media del soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support Bottom</source>
        <translation>Parte inferior del soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support Base</source>
        <translation>Base del soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip Length</source>
        <translation>Longitud de la punta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <location line="+7"/>
        <source>Bottom Diameter</source>
        <translation>Diámetro inferior</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platform Height</source>
        <translation>Altura de la plataforma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platform Thickness</source>
        <translation>Grosor de la plataforma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platform Shape</source>
        <translation>Forma de la plataforma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hexgon Hollow</source>
        <translation>Vaciado hexagonal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solid</source>
        <translation>Macizo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Diameter</source>
        <translation>Diámetro superior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Height</source>
        <translation>Altura superior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom Height</source>
        <translation>Altura inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frustum</source>
        <translation>Tronco de cono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cuboid</source>
        <translation>Cuboide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hole Depth</source>
        <translation>Profundidad del orificio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hole Diameter</source>
        <translation>Diámetro del orificio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hole Size</source>
        <translation>Tamaño del orificio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restrict Hole Direction</source>
        <translation>Restringir la dirección del orificio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hole Direction</source>
        <translation>Dirección del orificio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Restricted</source>
        <translation>Sin restricción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-Axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-Axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep subtracted parts</source>
        <translation>Conservar las partes restadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add New Layer</source>
        <translation>Añadir capa nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Current Layer</source>
        <translation>Eliminar la capa actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Current Layer</source>
        <translation>Copiar la capa actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add/Delete Layer Height</source>
        <translation>Añadir/eliminar altura de capa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Layer Height</source>
        <translation>Añadir altura de capa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Layer Height</source>
        <translation>Eliminar altura de capa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto layout newly-imported model</source>
        <translation>Distribuir automáticamente los modelos importados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge newly-imported project file</source>
        <translation>Combinar el proyecto importado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates after start up</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG Render Mode</source>
        <translation>Modo de renderizado SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Precise</source>
        <translation>Preciso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast Multiplier</source>
        <translation>Multiplicador rápido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>Copyright 2026 Lumivexaline. Todos los derechos reservados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Logs</source>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback Content</source>
        <translation>Contenido de los comentarios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send log files</source>
        <translation>Enviar archivos de registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Email</source>
        <translation>Su correo electrónico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose attached files</source>
        <translation>Elegir archivos adjuntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending feedback now...</source>
        <translation>Enviando comentarios...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking network connection...</source>
        <translation>Comprobando la conexión de red...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for Updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Don&apos;t show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Seleccione primero el tipo de máquina. Puede cambiarlo en [Imprimir]-&gt;[Tipo de máquina] en la barra de menús.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>No hay modelos seleccionados. Seleccione un modelo para editarlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surface to Platform</source>
        <translation>Cara sobre la plataforma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Separately</source>
        <translation>Rotar por separado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space Between Models</source>
        <translation>Espacio entre modelos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place taller models in the middle</source>
        <translation>Colocar los modelos más altos en el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uniform Scaling</source>
        <translation>Escalado uniforme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong during generating supports!</source>
        <translation>¡Se ha producido un error al generar los soportes!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Se ha modificado el parámetro «Altura de elevación». Es necesario eliminar los soportes existentes antes de generar soportes automáticos. ¿Desea continuar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred while accessing the server.</source>
        <translation>Se ha producido un error al acceder al servidor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Una vez vaciado, no podrá deshacer ni rehacer los pasos anteriores. ¿Seguro que desea vaciar el historial de deshacer?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to abort printing?</source>
        <translation>¿Desea cancelar la impresión?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Se está guardando el archivo. ¿Desea cancelarlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>El laminado está en curso. ¿Desea cancelarlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>La impresión está en curso. ¿Desea cancelarla?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to disconnect machine?</source>
        <translation>¿Desea desconectar la máquina?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>Si la extracción de la carcasa del modelo con orificios se realiza correctamente, se eliminarán los orificios. ¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>El archivo %1 ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Si el modelo con información de orificios se guarda como %1, la pieza se guardará sin esa información. ¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Si el modelo con soportes se guarda como %1, Lumivexaline no podrá distinguir entre el modelo original y los soportes al volver a cargarlo, lo que puede reducir la calidad de impresión. ¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>¿Seguro que desea quitar el material «%1»?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>¿Seguro que desea quitar el perfil «%1»?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network error!</source>
        <translation>¡Error de red!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect failed!</source>
        <translation>¡Error de conexión!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong during Cutting model!</source>
        <translation>¡Se ha producido un error al cortar el modelo!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>El nombre de %1 alcanza el límite de 36 bytes. Acórtelo y vuelva a cargar el archivo antes de imprimir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>El nombre del archivo supera los 36 bytes y no se puede enviar a la impresora 3D por USB o Wi-Fi. ¿Acortar el nombre a %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>El archivo de impresión está fuera del área de impresión; la impresora no puede imprimirlo. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>Este archivo SVG es demasiado complejo y se ha simplificado automáticamente para evitar tirones en la visualización y un consumo excesivo de memoria. Si es necesario, puede cambiar la precisión de visualización en las opciones de SVG.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid material name entered.</source>
        <translation>El nombre de material introducido no es válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid profile name entered.</source>
        <translation>El nombre de perfil introducido no es válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load file failed</source>
        <translation>Error al cargar el archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>No se pueden abrir varios archivos a la vez, salvo que sean STL, OBJ, 3MF o SLC.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine is busy, pending...</source>
        <translation>La máquina está ocupada, espere...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>¡Se ha producido un error al separar los orificios!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A material with this name already exists.</source>
        <translation>Ya existe un material con este nombre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errors has occured to the model. You can</source>
        <translation>El modelo tiene errores. Puede</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Tras el ajuste de tamaño, el modelo supera el tamaño máximo de impresión. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Este modelo no está sobre la plataforma. ¿Desea colocarlo sobre ella?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Hay modelos fuera de la plataforma. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>El modelo es demasiado alto tras añadir la balsa. ¿Seguro que desea continuar con el laminado?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>No hay ningún plano de corte. Dibuje primero un plano con el ratón y luego use la función Cortar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No machine available.</source>
        <translation>No hay ninguna máquina disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Falta el archivo o no se encuentra ninguna aplicación para abrir el archivo %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>¡Memoria insuficiente! Puede intentar liberar memoria con [Editar]--[Vaciar el historial de deshacer].</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A profile with this name already exists.</source>
        <translation>Ya existe un perfil con este nombre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>¿Eliminar los soportes añadidos antes de generar soportes automáticos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes to this file before closing?</source>
        <translation>¿Guardar los cambios de este archivo antes de cerrar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save supports to this file now?</source>
        <translation>¿Guardar ahora los soportes en este archivo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The model has been repaired.</source>
        <translation>El modelo se ha reparado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Se ha producido un error al preparar la adición de soportes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Se ha producido un error al extraer las carcasas de los modelos seleccionados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>No se pudo eliminar el archivo %1. Inténtelo de nuevo con otro nombre de archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong during repairing model!</source>
        <translation>¡Se ha producido un error al reparar el modelo!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save file failed</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>La escena está vacía. Cargue un modelo y vuelva a hacer clic en Imprimir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong during sending printing file!</source>
        <translation>¡Se ha producido un error al enviar el archivo de impresión!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong during slicing!</source>
        <translation>¡Se ha producido un error durante el laminado!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>Está usando la última versión de Lumivexaline.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>Hay una nueva versión de Lumivexaline disponible. ¿Desea descargarla?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support structures generation finished.</source>
        <translation>Generación de estructuras de soporte finalizada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last task is in progress, pending...</source>
        <translation>La tarea anterior está en curso, espere...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>La tarjeta TF de la impresora está llena.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error!</source>
        <translation>¡Error desconocido!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>La tarjeta gráfica solo admite versiones antiguas de OpenGL. Le recomendamos actualizar el controlador para que admita OpenGL 2.1 o superior.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>La función «Cara sobre la plataforma» no está disponible para un modelo con soportes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell extraction succeed!</source>
        <translation>¡Extracción de la carcasa correcta!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile import success!</source>
        <translation>¡Perfil importado correctamente!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile import fail!</source>
        <translation>¡Error al importar el perfil!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback title can not be blank.</source>
        <translation>El título de los comentarios no puede estar vacío.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback content can not be blank.</source>
        <translation>El contenido de los comentarios no puede estar vacío.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>El título de los comentarios es demasiado largo: no puede superar %1 bytes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>El contenido de los comentarios es demasiado largo: no puede superar %1 bytes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not attach more than %1 file.</source>
        <translation>No se pueden adjuntar más de %1 archivos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>El tamaño de un archivo adjunto no puede superar %1 MB.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errors occurred while sending feedback.</source>
        <translation>Se han producido errores al enviar los comentarios.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Gracias por su valiosa sugerencia; la tendremos en cuenta para mejorar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>¿Seguro que desea interrumpir el envío de los comentarios?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Puede cambiar el tipo de máquina en [Imprimir]-&gt;[Tipo de máquina] en la barra de menús.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double click surface to touch build platform.</source>
        <translation>Haga doble clic en una cara para apoyarla en la plataforma.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Seleccione esta opción para que cada modelo gire sobre su propio centro.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>El archivo %1 es de un tipo que no se puede abrir aquí.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>Esta máquina no admite archivos %1: el archivo de impresión se escribe como %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>El archivo %1 contiene %2 de los %3 triángulos que indica su cabecera; solo se han abierto estos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>El archivo %1 contiene más de %2 objetos, más de los que se pueden abrir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>El archivo %1 contiene más de %2 triángulos, más de los que se pueden abrir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>El archivo %1 está dañado o no es un archivo de modelo de su tipo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>El modelo no está completamente reparado. Quedan: %1 aristas abiertas, %2 caras sueltas, %3 aristas compartidas por más de dos caras o por caras con orientación opuesta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>No hay ningún servidor de actualizaciones configurado, por lo que no se pueden buscar actualizaciones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>No hay ninguna cuenta de correo de comentarios configurada, por lo que no se pueden enviar comentarios.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>El archivo %1 contiene más de %2 entradas, más de las que se pueden abrir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>El archivo %1 no contiene ninguna superficie: ninguna de sus caras cubre un área, así que no hay nada que mostrar ni imprimir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than 1000000000 mm from the origin, so whether its model is closed is not known.</source>
        <translation>El archivo %1 está fuera del rango que se puede comprobar: una esquina está a más de 1000000000 mm del origen, así que no se sabe si su modelo está cerrado.</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <location line="-337"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <location filename="../src/base/DataNames.h" line="+15"/>
        <source>Standard Grey</source>
        <translation>Gris estándar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard White</source>
        <translation>Blanco estándar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tough Grey</source>
        <translation>Gris resistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Black</source>
        <translation>Negro estándar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Clear</source>
        <translation>Transparente estándar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Beige</source>
        <translation>Beige estándar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Blue</source>
        <translation>Azul estándar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Detail Grey</source>
        <translation>Gris alto detalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Detail White</source>
        <translation>Blanco alto detalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water Washable Grey</source>
        <translation>Gris lavable con agua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water Washable White</source>
        <translation>Blanco lavable con agua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water Washable Black</source>
        <translation>Negro lavable con agua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flexible Black</source>
        <translation>Negro flexible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Castable Wax</source>
        <translation>Cera calcinable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Castable Green</source>
        <translation>Verde calcinable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elastic Clear</source>
        <translation>Transparente elástico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dental Model Beige</source>
        <translation>Beige modelo dental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dental Model Grey</source>
        <translation>Gris modelo dental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dental Gingiva Pink</source>
        <translation>Rosa encía dental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dental Tray Blue</source>
        <translation>Azul cubeta dental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dental Guide Clear</source>
        <translation>Transparente guía dental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dental Cast Orange</source>
        <translation>Naranja colado dental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ABS-Like Grey</source>
        <translation>Gris tipo ABS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ABS-Like White</source>
        <translation>Blanco tipo ABS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ABS-Like Black</source>
        <translation>Negro tipo ABS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Temperature Amber</source>
        <translation>Ámbar alta temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jewelry Cast Red</source>
        <translation>Rojo colado joyería</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jewelry Cast Purple</source>
        <translation>Morado colado joyería</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engineering Tough White</source>
        <translation>Blanco ingeniería resistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engineering Durable Grey</source>
        <translation>Gris ingeniería duradero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plant-Based Green</source>
        <translation>Verde de origen vegetal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plant-Based Beige</source>
        <translation>Beige de origen vegetal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skin Tone</source>
        <translation>Tono piel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal Grey</source>
        <translation>Gris universal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal White</source>
        <translation>Blanco universal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal Black</source>
        <translation>Negro universal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal Clear</source>
        <translation>Transparente universal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal Blue</source>
        <translation>Azul universal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal Red</source>
        <translation>Rojo universal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal Yellow</source>
        <translation>Amarillo universal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal Green</source>
        <translation>Verde universal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rapid Grey</source>
        <translation>Gris rápido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rapid White</source>
        <translation>Blanco rápido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tough Black</source>
        <translation>Negro resistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Precision Grey</source>
        <translation>Gris precisión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Precision Beige</source>
        <translation>Beige precisión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Precision Clear</source>
        <translation>Transparente precisión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Custom Material]</source>
        <translation>[Material personalizado]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <location filename="../src/base/TextList.cpp" line="+114"/>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <location filename="../src/base/DataNames.h" line="+6"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dental Model Beige</source>
        <translation>Beige modelo dental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dental Model Grey</source>
        <translation>Gris modelo dental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Castable Wax</source>
        <translation>Cera calcinable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Castable Green</source>
        <translation>Verde calcinable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Detail Grey</source>
        <translation>Gris alto detalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tough Grey</source>
        <translation>Gris resistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jewelry Cast Red</source>
        <translation>Rojo colado joyería</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jewelry Cast Purple</source>
        <translation>Morado colado joyería</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <location filename="../src/base/TextList.cpp" line="+186"/>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Tras el corte, los nuevos modelos permanecen en su posición original
y ya no se desplazan automáticamente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported File Type</source>
        <translation>Tipo de archivo no admitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Mantenga pulsada la tecla Ctrl y arrastre con el botón izquierdo para añadir una conexión cruzada o un soporte inclinado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Mantenga pulsados Ctrl y el botón izquierdo para eliminar los soportes de la zona seleccionada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Haga clic con el botón izquierdo para seleccionar los soportes que desea editar (Ctrl para selección múltiple),
haga clic con el botón derecho para editar los soportes seleccionados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Aplicar Soportes automáticos o Borrar soportes solo al modelo seleccionado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Determina las zonas de la superficie del modelo donde se generan soportes;
cuanto mayor es el valor, más superficies con poco ángulo respecto a la
vertical quedan sin soportes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Diámetro de la parte de contacto entre soporte y modelo. Cuanto mayor
es el diámetro, más resistente es el soporte y más difícil de retirar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Ángulo entre la pendiente de la punta y la vertical; un ángulo más
pequeño produce una punta más larga.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diámetro del pilar de soporte; cuanto mayor es, más resistente
es el soporte y más difícil de retirar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diámetro de la base del pilar; cuanto mayor es, mejor se adhieren los soportes
a la plataforma, pero más difíciles son de retirar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Altura de la parte reforzada en la base del soporte; cuanto más alta es la
base, más resistente es la parte inferior y más difícil de retirar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Separación entre pilares; cuanto menor es el valor, más juntos están los pilares.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Eleva el modelo a la altura de elevación indicada y luego genera los soportes automáticos.
0 significa que no se cambia la posición del modelo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Une los soportes contiguos con un travesaño oblicuo para lograr mayor resistencia y estabilidad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Une parte de los puntos de soporte con dos soportes cercanos, de modo que no quedan
soportes aislados; así se reducen los soportes interiores y se ahorra resina.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Añade una bola en el extremo del soporte que toca el
modelo, para una unión más sólida entre soporte y modelo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Una bola de mayor diámetro une con más firmeza el soporte y el
modelo, pero cuesta más retirarla después de imprimir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Genera soportes automáticos solo en la parte inferior del modelo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Determina qué partes del modelo pertenecen a la base, es decir, en qué
rango de grosor se generan los soportes automáticos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Genera solo soportes que apoyan en la plataforma.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The length of tip slope.</source>
        <translation>Longitud de la pendiente de la punta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>Número de puntos de contacto en la base de los soportes interiores.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Define la altura de capa variable y su proporción a alturas Z concretas; todo se puede modificar
haciendo clic derecho en la columna de alturas de capa del modelo para añadir o eliminar alturas variables.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Define la proporción de la altura de capa variable respecto a la altura de capa base,
que se ajusta en el cuadro de diálogo del modo Experto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Añade una altura de capa variable y su proporción a la altura de modelo indicada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Elimina la altura de capa variable y su proporción a la altura de modelo indicada.</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <location line="-426"/>
        <source>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</translation>
    </message>
</context>
</TS>
