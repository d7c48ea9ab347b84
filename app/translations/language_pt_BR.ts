<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuir</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Matiz:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturação:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Ve&amp;rmelho:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;erde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Az&amp;ul:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canal a&amp;lfa:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Cores &amp;básicas</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Cores &amp;personalizadas</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Adicionar às cores personalizadas</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Capturar cor da tela</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Examinar:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Criar nova pasta</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Exibição em lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Exibição detalhada</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do arquivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Arquivos do tipo:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar arquivos &amp;ocultos</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova pasta</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Locais recentes</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Meu computador</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Tem certeza de que deseja excluir &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim para &amp;todos</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ão para todos</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copiar &amp;endereço do link</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Lumivexaline</source>
        <translation>Sobre o Lumivexaline</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Conectar máquina</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Definir plano de corte</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Editar suportes</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Lista de arquivos</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>Opções de SVG</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Opções de furos</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Opções de extração de casca</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Definir posição</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Definir rotação</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Salvar novo material</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Salvar novo perfil</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Definir dimensões</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Selecione um arquivo para carregar</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Selecione o tipo de máquina</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Selecione um local para salvar o arquivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opções de suportes</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Definir vista</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Carregar arquivo...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Salvar tudo...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>Salvar seleção...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Limpar arquivos recentes</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Limpar histórico de desfazer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>Selecionar suportes suspensos</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Organizar tudo automaticamente</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Espelhar modelos</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Espelhar X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Espelhar Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Espelhar Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Reparar modelos</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Suportes</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Furo de drenagem</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Extrair casca</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Empilhamento múltiplo</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Tipo de máquina</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortográfica</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Vista inicial</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vista esquerda</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vista direita</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vista traseira</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Mostrar contorno do modelo</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Mostrar contorno da fatia do modelo</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Mostrar balanços acentuados</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Mostrar apenas pontos de suporte</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Ativar/Desativar</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Definir limite de balanço</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Conteúdo da ajuda</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Assistente de primeira execução</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Compartilhamento de modelos</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Na plataforma</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Cada um na plataforma</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Polegadas-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Polegadas</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Iniciar corte</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Usar extrusora direita</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Usar extrusora esquerda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Seleção de modelo</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Suportes automáticos</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Limpar suportes</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Separar furos</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Limpar furos</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Operações de camada</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Opções de plataforma elevada</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Limpar pilares</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Adicionar/Excluir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Reparar modelo</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Salvar como novo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Salvar configuração</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Procurar novamente</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Mais opções &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>Centralizar modelo</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>Centralizar modelo alto</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>Lado X</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>Lado Y</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Desenhar com o mouse</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Plano X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Plano Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Plano Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Manter as peças no lugar</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Tempo de impressão estimado</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Material estimado</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Mililitros</translation>
    </message>
    <message>
        <source>Layer Count</source>
        <translation>Número de camadas</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Número de camadas de base</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>Tempo de exposição da base</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Status da máquina</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Pré-aquecendo</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Indo para a origem</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Progresso da impressão</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Controles de impressão</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Cortando o modelo...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Separando furos...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Gerando estruturas de suporte...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Preparando a adição de suportes...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Extraindo cascas dos modelos selecionados...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Carregando arquivo</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Salvando arquivo</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Enviando o arquivo de impressão...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Fatiando o modelo...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Reparando o modelo...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>Salvo com sucesso, </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>Fatiado com sucesso, </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>abrir a pasta</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Modo de conexão</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Selecionar máquina</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Selecionar porta serial</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Endereço IP (porta)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Quero</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Imprimir ao concluir o fatiamento</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo de material</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Digite um nome para o novo material</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altura da camada</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Tempo base</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Camadas de aderência</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Tempo de aderência</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Camadas de transição</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Ajuste de tamanho</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>Ajuste X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Ajuste Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Compensação de contorno</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densidade de preenchimento</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Espessura da casca</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Espessura do preenchimento</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base oca</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Intensidade da luz</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Modo da base</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Borda chanfrada</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Projeção dos modelos</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Espaço entre suporte e modelo</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>Gravar o nome do modelo no raft</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Tipo de suporte</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Colunar</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Selecionar perfil</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Digite um nome para o novo perfil</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Limite de balanço</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Altura de elevação</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Conexão cruzada</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Conexão em Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Tamanho dos pilares</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Diâmetro da ponta</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Ângulo da ponta</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diâmetro do pilar</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Espaçamento dos pilares</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diâmetro da base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altura da base</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Tamanho do tronco</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Diâmetro do tronco</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Diâmetro da base do tronco</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Altura da base do tronco</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Ativar esfera na ponta</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Diâmetro da esfera</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Apenas suportes inferiores</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Espessura inferior</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Apenas exterior</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;valores diferentes&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>Número de contatos da base</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>Topo do suporte</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>Meio do suporte</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>Fundo do suporte</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>Base do suporte</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Comprimento da ponta</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diâmetro inferior</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Altura da plataforma</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Espessura da plataforma</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Forma da plataforma</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Vazado hexagonal</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Maciço</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Diâmetro superior</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Altura superior</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Altura inferior</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Tronco de cone</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Paralelepípedo</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Profundidade do furo</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Diâmetro do furo</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Tamanho do furo</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Restringir direção do furo</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Direção do furo</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Sem restrição</translation>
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
        <translation>Eixo X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Eixo Y</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>Manter as partes subtraídas</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Adicionar nova camada</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Excluir camada atual</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Copiar camada atual</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Adicionar/excluir altura de camada</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Adicionar altura de camada</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Excluir altura de camada</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Organizar automaticamente os modelos importados</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>Mesclar o projeto importado</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Verificar atualizações ao iniciar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>SVG Render Mode</source>
        <translation>Modo de renderização SVG</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Preciso</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Fast Multiplier</source>
        <translation>Multiplicador rápido</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>Copyright 2026 Lumivexaline. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Registro de alterações</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Conteúdo do feedback</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Enviar arquivos de log</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Escolher arquivos anexos</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Enviando feedback...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Verificando a conexão de rede...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Selecione primeiro o tipo de máquina. Você pode alterá-lo em [Imprimir]-&gt;[Tipo de máquina] na barra de menus.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Nenhum modelo selecionado. Selecione um modelo para editá-lo.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Face na plataforma</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Girar separadamente</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Espaço entre os modelos</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Colocar os modelos mais altos no centro</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Ocorreu um erro ao gerar os suportes!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>O parâmetro &quot;Altura de elevação&quot; foi alterado. Os suportes existentes precisam ser excluídos antes da geração automática. Deseja continuar?</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Ocorreu um erro ao acessar o servidor.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Depois de limpar, não será possível desfazer nem refazer as etapas anteriores. Tem certeza de que deseja limpar o histórico de desfazer?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Deseja interromper a impressão?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>O arquivo está sendo salvo. Deseja interromper?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>O fatiamento está em andamento. Deseja interrompê-lo?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>A impressão está em andamento. Deseja interrompê-la?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Deseja desconectar a máquina?</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>Se a extração da casca do modelo com furos for bem-sucedida, os furos serão removidos. Tem certeza de que deseja fazer isso?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>O arquivo %1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Se o modelo com informações de furos for salvo como %1, a peça será salva sem essas informações. Tem certeza de que deseja fazer isso?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Se o modelo com suportes for salvo como %1, o Lumivexaline não conseguirá distinguir o modelo original dos suportes ao recarregá-lo, o que pode reduzir a qualidade de impressão. Tem certeza de que deseja fazer isso?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja remover o material &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja remover o perfil &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Erro de rede!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Falha na conexão!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Ocorreu um erro ao cortar o modelo!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>O nome de %1 atinge o limite de 36 bytes. Encurte o nome e recarregue o arquivo antes de imprimir.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>O nome do arquivo tem mais de 36 bytes e não pode ser enviado à impressora 3D por USB ou Wi-Fi. Encurtar o nome para %1?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>O arquivo de impressão está fora da área de impressão; a impressora não pode imprimi-lo. </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>Este arquivo SVG é complexo demais e foi simplificado automaticamente para evitar travamentos na exibição e uso excessivo de memória. Se necessário, você pode alterar a precisão de exibição nas opções de SVG.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Nome de material inválido.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Nome de perfil inválido.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Falha ao carregar o arquivo</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Não é possível abrir vários arquivos de uma vez, exceto arquivos STL, OBJ, 3MF ou SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>A máquina está ocupada, aguarde...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Ocorreu um erro ao separar os furos!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Já existe um material com este nome.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>O modelo contém erros. Você pode</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Após o ajuste de tamanho, o modelo excede o tamanho máximo de impressão. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Este modelo não está na plataforma. Deseja colocá-lo na plataforma?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Há modelos fora da plataforma. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>O modelo fica alto demais após adicionar o raft. Tem certeza de que deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Nenhum plano de corte disponível. Desenhe primeiro um plano com o mouse e depois use a função Cortar.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Nenhuma máquina disponível.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Arquivo ausente ou nenhum aplicativo encontrado para abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Memória insuficiente!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Memória insuficiente! Tente liberar memória em [Editar]--[Limpar histórico de desfazer].</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Já existe um perfil com este nome.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Excluir os suportes adicionados antes da geração automática?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Salvar as alterações neste arquivo antes de fechar?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Salvar os suportes neste arquivo agora?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>O modelo foi reparado.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Ocorreu um erro ao preparar a adição de suportes.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Ocorreu um erro ao extrair as cascas dos modelos selecionados.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Não foi possível remover o arquivo %1. Tente novamente com outro nome de arquivo.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Ocorreu um erro ao reparar o modelo!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Falha ao salvar o arquivo</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>A cena está vazia. Carregue um modelo e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Ocorreu um erro ao enviar o arquivo de impressão!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Ocorreu um erro durante o fatiamento!</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>Você está usando a versão mais recente do Lumivexaline.</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>Uma nova versão do Lumivexaline está disponível. Deseja baixá-la?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Geração das estruturas de suporte concluída.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>A tarefa anterior está em andamento, aguarde...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>O cartão TF da impressora está cheio.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Erro desconhecido!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>A placa de vídeo só oferece suporte a versões antigas do OpenGL. Recomendamos atualizar o driver para que ofereça suporte ao OpenGL 2.1 ou superior.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>A função &quot;Face na plataforma&quot; não está disponível para um modelo com suportes.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Extração da casca concluída!</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>Perfil importado com sucesso!</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>Falha ao importar o perfil!</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>O título do feedback não pode ficar em branco.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>O conteúdo do feedback não pode ficar em branco.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>O título do feedback é longo demais: máximo de %1 bytes.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>O conteúdo do feedback é longo demais: máximo de %1 bytes.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Não é possível anexar mais de %1 arquivos.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Um arquivo anexo não pode exceder %1 MB.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Ocorreram erros ao enviar o feedback.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Obrigado pela sua valiosa sugestão; vamos levá-la em conta para melhorar.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Tem certeza de que deseja interromper o envio do feedback?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Você pode alterar o tipo de máquina em [Imprimir]-&gt;[Tipo de máquina] na barra de menus.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Clique duas vezes em uma face para apoiá-la na plataforma.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Marque esta opção para girar cada modelo em torno do próprio centro.</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>O arquivo %1 é de um tipo que não pode ser aberto aqui.</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>Esta máquina não aceita arquivos %1: o arquivo de impressão é gravado como %2.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>O arquivo %1 contém %2 dos %3 triângulos que seu cabeçalho indica; somente estes foram abertos.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>O arquivo %1 contém mais de %2 objetos, mais do que é possível abrir.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>O arquivo %1 contém mais de %2 triângulos, mais do que é possível abrir.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>O arquivo %1 está danificado ou não é um arquivo de modelo do seu tipo.</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>O modelo não foi totalmente reparado. Restam: %1 arestas abertas, %2 faces soltas, %3 arestas compartilhadas por mais de duas faces ou por faces com orientação oposta.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>Nenhum servidor de atualização está configurado, portanto não é possível verificar atualizações.</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>Nenhuma conta de e-mail para feedback está configurada, portanto não é possível enviar feedback.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>O arquivo %1 contém mais de %2 entradas, mais do que é possível abrir.</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>O arquivo %1 não contém nenhuma superfície: nenhuma de suas faces cobre uma área, então não há nada para mostrar ou imprimir.</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>O arquivo %1 contém uma parte maior que %2 bytes, mais do que é possível abrir.</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>O arquivo %1 contém um texto ou uma tag com mais de %2 caracteres, mais do que é possível abrir.</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>O arquivo %1 está além do intervalo que pode ser verificado: um vértice está a mais de %2 mm da origem, então não se sabe se o seu modelo está fechado.</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>O arquivo %1 coloca peças dentro de peças em mais de %2 níveis, mais do que é possível abrir.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>O arquivo %1 contém mais de %2 caracteres além de seus modelos, mais do que é possível abrir.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>O arquivo %1 contém mais de %2 vértices, mais do que seus triângulos podem usar; ele não é aberto.</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>O arquivo %1 posiciona um modelo além do intervalo de coordenadas que pode ser exibido; ele não é aberto.</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>O arquivo %1 contém uma declaração de tipo de documento, que seu formato não permite; ele não é aberto.</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>O arquivo %1 está escrito em uma codificação diferente de UTF-8 ou UTF-16; ele não é aberto.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>Não foi possível ler o arquivo %1: a pasta temporária %2 não pode guardar a cópia pela qual ele é lido (%3).</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>O arquivo %1 é grande demais para ser lido: seus modelos ocupam mais de %2 bytes na leitura; ele não é aberto.</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>Não foi possível gravar o arquivo temporário %1: %2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>Cinza padrão</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>Branco padrão</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Cinza resistente</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>Preto padrão</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>Transparente padrão</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>Bege padrão</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>Azul padrão</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Cinza alto detalhe</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>Branco alto detalhe</translation>
    </message>
    <message>
        <source>Water Washable Grey</source>
        <translation>Cinza lavável em água</translation>
    </message>
    <message>
        <source>Water Washable White</source>
        <translation>Branco lavável em água</translation>
    </message>
    <message>
        <source>Water Washable Black</source>
        <translation>Preto lavável em água</translation>
    </message>
    <message>
        <source>Flexible Black</source>
        <translation>Preto flexível</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Cera calcinável</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Verde calcinável</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>Transparente elástico</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Bege modelo odontológico</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Cinza modelo odontológico</translation>
    </message>
    <message>
        <source>Dental Gingiva Pink</source>
        <translation>Rosa gengiva odontológico</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>Azul moldeira odontológica</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>Transparente guia odontológico</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>Laranja fundição odontológica</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>Cinza tipo ABS</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>Branco tipo ABS</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>Preto tipo ABS</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>Âmbar alta temperatura</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Vermelho fundição joalheria</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Roxo fundição joalheria</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>Branco engenharia resistente</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>Cinza engenharia durável</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>Verde de origem vegetal</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>Bege de origem vegetal</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Tom de pele</translation>
    </message>
    <message>
        <source>Universal Grey</source>
        <translation>Cinza universal</translation>
    </message>
    <message>
        <source>Universal White</source>
        <translation>Branco universal</translation>
    </message>
    <message>
        <source>Universal Black</source>
        <translation>Preto universal</translation>
    </message>
    <message>
        <source>Universal Clear</source>
        <translation>Transparente universal</translation>
    </message>
    <message>
        <source>Universal Blue</source>
        <translation>Azul universal</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>Vermelho universal</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>Amarelo universal</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>Verde universal</translation>
    </message>
    <message>
        <source>Rapid Grey</source>
        <translation>Cinza rápido</translation>
    </message>
    <message>
        <source>Rapid White</source>
        <translation>Branco rápido</translation>
    </message>
    <message>
        <source>Tough Black</source>
        <translation>Preto resistente</translation>
    </message>
    <message>
        <source>Precision Grey</source>
        <translation>Cinza precisão</translation>
    </message>
    <message>
        <source>Precision Beige</source>
        <translation>Bege precisão</translation>
    </message>
    <message>
        <source>Precision Clear</source>
        <translation>Transparente precisão</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Material personalizado]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margem</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Bege modelo odontológico</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Cinza modelo odontológico</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Cera calcinável</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Verde calcinável</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Cinza alto detalhe</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Cinza resistente</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Vermelho fundição joalheria</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Roxo fundição joalheria</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Após o corte, os novos modelos permanecem na posição original
e não são mais deslocados automaticamente.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Tipo de arquivo não suportado</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Mantenha Ctrl pressionado e arraste com o botão esquerdo para adicionar uma conexão cruzada ou um suporte inclinado.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Mantenha Ctrl e o botão esquerdo pressionados para excluir os suportes da área selecionada.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Clique com o botão esquerdo para selecionar os suportes a editar (Ctrl para seleção múltipla),
clique com o botão direito para editar os suportes selecionados.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Aplicar Suportes automáticos ou Limpar suportes somente ao modelo selecionado.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Determina as áreas da superfície do modelo onde gerar suportes;
quanto maior o valor, mais superfícies pouco inclinadas em relação à
vertical ficam sem suportes.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Diâmetro da parte de contato entre suporte e modelo. Quanto maior
o diâmetro, mais resistente o suporte e mais difícil de remover.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Ângulo entre a inclinação da ponta e a vertical; um ângulo
menor resulta em uma ponta mais longa.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diâmetro do pilar de suporte; quanto maior, mais resistente
o suporte e mais difícil de remover.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diâmetro da base do pilar; quanto maior, melhor os suportes aderem
à plataforma, mas mais difíceis ficam de remover.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Altura da parte reforçada na base do suporte; quanto mais alta a
base, mais resistente a parte inferior e mais difícil de remover.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Espaçamento entre os pilares; quanto menor o valor, mais próximos os pilares.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Eleva o modelo à altura de elevação informada e depois gera os suportes automáticos.
0 significa não alterar a posição do modelo.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Liga os suportes vizinhos com uma barra inclinada para maior resistência e estabilidade.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Liga parte dos pontos de suporte a dois suportes próximos, sem deixar suportes
isolados; isso reduz os suportes internos e economiza resina.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Adiciona uma esfera na extremidade do suporte em contato com o
modelo, para uma ligação mais firme entre suporte e modelo.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Uma esfera maior liga com mais firmeza o suporte e o
modelo, mas é mais difícil de remover após a impressão.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Gera suportes automáticos apenas na parte inferior do modelo.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Determina quais partes do modelo pertencem ao fundo, ou seja, em qual
faixa de espessura os suportes automáticos são gerados.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Gera apenas suportes que se apoiam na plataforma.</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>Comprimento da inclinação da ponta.</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>Número de pontos de contato na base dos suportes internos.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Define a altura de camada variável e a proporção em alturas Z específicas; tudo pode ser alterado
com um clique direito na coluna de alturas de camada do modelo, para adicionar ou excluir alturas variáveis.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Define a proporção da altura de camada variável em relação à altura de camada base,
definida na caixa de diálogo do modo Especialista.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Adiciona uma altura de camada variável e a proporção na altura do modelo indicada.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Exclui a altura de camada variável e a proporção na altura do modelo indicada.</translation>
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
