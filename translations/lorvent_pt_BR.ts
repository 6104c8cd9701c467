<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLineRun</name>
    <message>
        <source>the run was stopped</source>
        <translation>a execução foi interrompida</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>um serviço recusou a execução</translation>
    </message>
    <message>
        <source>a language code was refused</source>
        <translation>um código de idioma foi recusado</translation>
    </message>
</context>
<context>
    <name>ContainerFacts</name>
    <message>
        <source>Reads no container facts: FFmpeg&apos;s libraries are missing (%1).</source>
        <extracomment>%1 is the system loader&apos;s reason, as it gives it</extracomment>
        <translation>Os dados do contêiner não são lidos: as bibliotecas do FFmpeg não foram encontradas (%1).</translation>
    </message>
    <message>
        <source>Reads no container facts: %1.</source>
        <extracomment>%1 names the module that cannot be loaded and why, in the loader&apos;s words</extracomment>
        <translation>Os dados do contêiner não são lidos: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRun</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A failure&apos;s headline, then its cause, on one line.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 lies beside the movie</source>
        <translation>%1 está ao lado do filme</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>a execução foi interrompida</translation>
    </message>
    <message>
        <source>%1 had %2</source>
        <extracomment>%1 is a source&apos;s label, %2 a language&apos;s code, such as &quot;SubDB had HRV&quot;.</extracomment>
        <translation>%1 tinha %2</translation>
    </message>
    <message>
        <source>its session could not be opened: %1</source>
        <translation>não foi possível abrir a sessão: %1</translation>
    </message>
    <message>
        <source>it refused the session</source>
        <translation>o serviço recusou a sessão</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>um serviço recusou a execução</translation>
    </message>
    <message>
        <source>the run ended</source>
        <translation>a execução terminou</translation>
    </message>
    <message>
        <source>%1 was served</source>
        <translation>%1 foi entregue</translation>
    </message>
    <message>
        <source>it stopped serving earlier in the run: %1</source>
        <translation>o serviço parou de responder antes nesta execução: %1</translation>
    </message>
    <message>
        <source>served %1 (not installed)</source>
        <extracomment>%1 is what came in place of a subtitle, such as an advertisement.</extracomment>
        <translation>entregou %1 (não instalado)</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message numerus="yes">
        <source>%n milliseconds</source>
        <translation>
            <numerusform>%n milissegundo</numerusform>
            <numerusform>%n milissegundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not resolve host: %1.</source>
        <translation>Não foi possível resolver o host: %1.</translation>
    </message>
    <message>
        <source>The connection was refused by %1.</source>
        <translation>A conexão foi recusada por %1.</translation>
    </message>
    <message>
        <source>Could not connect to %1 within %2.</source>
        <translation>Não foi possível conectar a %1 em até %2.</translation>
    </message>
    <message>
        <source>The server did not answer within %1.</source>
        <translation>O servidor não respondeu em até %1.</translation>
    </message>
    <message>
        <source>The server stopped sending its answer for %1.</source>
        <translation>O servidor parou de enviar a resposta por %1.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1.</source>
        <translation>O servidor não concluiu a resposta em até %1.</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2.</source>
        <extracomment>%2 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>A conexão com %1 falhou: %2.</translation>
    </message>
    <message>
        <source>The service refused the API key, the username or the password</source>
        <translation>O serviço recusou a chave de API, o nome de usuário ou a senha</translation>
    </message>
    <message>
        <source>The service refused the API key</source>
        <translation>O serviço recusou a chave de API</translation>
    </message>
    <message>
        <source>The service still refused too many requests in a row after waiting</source>
        <translation>Mesmo após aguardar, o serviço continuou recusando o excesso de solicitações seguidas</translation>
    </message>
    <message>
        <source>with the status %1</source>
        <extracomment>Follows &quot;The server answered&quot; or a refusal&apos;s meaning and &quot;(&quot;.</extracomment>
        <translation>com o status %1</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>status %1</translation>
    </message>
    <message>
        <source>%1, a web page in place of the service&apos;s answer</source>
        <translation>%1, uma página da web no lugar da resposta do serviço</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>O servidor respondeu %1.</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <extracomment>A refusal&apos;s meaning, then what the server answered.</extracomment>
        <translation>%1 (%2).</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason, in English.</extracomment>
        <translation>Não foi possível ler o conteúdo da pasta &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>GestdownClient</name>
    <message>
        <source>Gestdown was still refreshing after Lorvent waited %1 seconds for it in this run</source>
        <translation>O Gestdown ainda estava atualizando seus dados depois de o Lorvent aguardá-lo por %1 segundos nesta execução</translation>
    </message>
    <message>
        <source>Gestdown refused too many requests</source>
        <translation>O Gestdown recusou o excesso de solicitações</translation>
    </message>
    <message>
        <source>Gestdown no longer has the subtitle</source>
        <translation>O Gestdown não tem mais a legenda</translation>
    </message>
</context>
<context>
    <name>GestdownSource</name>
    <message>
        <source>TV episodes only</source>
        <translation>apenas episódios de TV</translation>
    </message>
    <message>
        <source>the name tells no season</source>
        <translation>o nome não indica a temporada</translation>
    </message>
    <message>
        <source>the name tells no show</source>
        <translation>o nome não indica a série</translation>
    </message>
    <message>
        <source>the show&apos;s name has fewer than %1 characters</source>
        <translation>o nome da série tem menos de %1 caracteres</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>The answer is larger than the limit of %1 bytes</source>
        <translation>A resposta excede o limite de %1 bytes</translation>
    </message>
</context>
<context>
    <name>MembershipAdvertisement</name>
    <message>
        <source>OpenSubtitles served an advertisement for its paid membership instead of subtitles; Lorvent did not install it.
opensubtitles.org now serves subtitles to paying members only. Lorvent can use opensubtitles.com instead, with a free API key.</source>
        <translation>O OpenSubtitles entregou um anúncio da sua assinatura paga em vez de legendas; o Lorvent não o instalou.
O opensubtitles.org agora fornece legendas apenas para assinantes pagantes. Em vez dele, o Lorvent pode usar o opensubtitles.com, com uma chave de API gratuita.</translation>
    </message>
    <message>
        <source>an advertisement for the paid membership of OpenSubtitles instead of the subtitle</source>
        <extracomment>Follows &quot;served&quot;.</extracomment>
        <translation>um anúncio da assinatura paga do OpenSubtitles em vez da legenda</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>it is in none of the folders where the program looks for it (%1)</source>
        <translation>não está em nenhuma das pastas em que o programa o procura (%1)</translation>
    </message>
    <message>
        <source>The module %1 cannot be loaded: %2</source>
        <translation>Não foi possível carregar o módulo %1: %2</translation>
    </message>
</context>
<context>
    <name>MovieKeys</name>
    <message>
        <source>The movie file could not be read.</source>
        <translation>Não foi possível ler o arquivo do filme.</translation>
    </message>
    <message>
        <source>The movie&apos;s name tells no title to search by.</source>
        <translation>O nome do filme não indica nenhum título para buscar.</translation>
    </message>
</context>
<context>
    <name>MovieOutcome</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MovieReport</name>
    <message>
        <source>failed: %1</source>
        <translation>falhou: %1</translation>
    </message>
    <message>
        <source>not asked (it could not be reached earlier in the run): %1</source>
        <translation>não consultado (não foi possível acessá-lo antes nesta execução): %1</translation>
    </message>
    <message>
        <source>not asked (%1)</source>
        <translation>não consultado (%1)</translation>
    </message>
    <message>
        <source>not answered (%1)</source>
        <translation>sem resposta (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>A source&apos;s label, a language&apos;s code, then what became of asking it.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>No fact of the movie&apos;s name, in &quot;agreed: nothing&quot; or &quot;differed: nothing&quot;.</extracomment>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1; agreed: %2; differed: %3</source>
        <extracomment>%1 is a release&apos;s name; %2 and %3 list facts such as &quot;source BluRay, year 1995&quot;.</extracomment>
        <translation>%1; em comum: %2; diferem: %3</translation>
    </message>
</context>
<context>
    <name>NapiprojektClient</name>
    <message>
        <source>Napiprojekt refused too many requests</source>
        <translation>O Napiprojekt recusou o excesso de solicitações</translation>
    </message>
</context>
<context>
    <name>NapiprojektSource</name>
    <message>
        <source>Polish subtitles only</source>
        <extracomment>Why a service was not asked: follows &quot;not asked (&quot;.</extracomment>
        <translation>apenas legendas em polonês</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>a result that %1</source>
        <extracomment>%1 is how the result misfits, such as &quot;ends 4 min 12 s after the movie&quot;.</extracomment>
        <translation>um resultado que %1</translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation>ignorou %1</translation>
    </message>
    <message>
        <source>converted from %1 to %2 frames a second</source>
        <translation>convertida de %1 para %2 quadros por segundo</translation>
    </message>
    <message>
        <source>its encoding could not be told: saved as it came</source>
        <translation>não foi possível identificar a codificação: salva como veio</translation>
    </message>
    <message>
        <source>UTF-8 already</source>
        <translation>já em UTF-8</translation>
    </message>
    <message>
        <source>converted to UTF-8 from %1</source>
        <translation>convertida de %1 para UTF-8</translation>
    </message>
    <message>
        <source>a forced subtitle (foreign parts only) installed too</source>
        <translation>uma legenda forçada (apenas partes em idioma estrangeiro) também foi instalada</translation>
    </message>
    <message>
        <source>served by name: %1</source>
        <translation>entregue na busca por nome: %1</translation>
    </message>
    <message>
        <source>served</source>
        <translation>entregue</translation>
    </message>
    <message>
        <source>%1 made by a machine or an AI</source>
        <translation>%1 com tradução automática ou por IA</translation>
    </message>
    <message>
        <source>%1 of foreign parts only</source>
        <translation>%1 apenas com partes em idioma estrangeiro</translation>
    </message>
    <message>
        <source>no subtitle</source>
        <translation>nenhuma legenda</translation>
    </message>
    <message>
        <source>no subtitle (passed over %1)</source>
        <translation>nenhuma legenda (ignorou %1)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
</context>
<context>
    <name>RestClient</name>
    <message>
        <source>The download link expired twice</source>
        <translation>O link de download expirou duas vezes</translation>
    </message>
    <message>
        <source>The file server could not serve the subtitle</source>
        <translation>O servidor de arquivos não conseguiu entregar a legenda</translation>
    </message>
</context>
<context>
    <name>RestErrors</name>
    <message>
        <source>The download limit is reached</source>
        <translation>O limite de downloads foi atingido</translation>
    </message>
</context>
<context>
    <name>RestPacing</name>
    <message>
        <source>The service asks to wait %1 seconds before the next request, longer than Lorvent waits</source>
        <translation>O serviço pede para aguardar %1 segundos antes da próxima solicitação, mais do que o Lorvent aguarda</translation>
    </message>
</context>
<context>
    <name>RestSource</name>
    <message>
        <source>The download limit of %1 is reached.</source>
        <translation>O limite de downloads de %1 foi atingido.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews on %2.</source>
        <translation>O limite de downloads de %1 foi atingido; ele será renovado em %2.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews in %2.</source>
        <extracomment>%2 is the service&apos;s own words, in English, such as &quot;23 hours and 12 minutes&quot;.</extracomment>
        <translation>O limite de downloads de %1 foi atingido; ele será renovado daqui a %2.</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
%2 não será consultado novamente nesta execução.</translation>
    </message>
    <message>
        <source>No password was given for %1.</source>
        <translation>Nenhuma senha foi informada para %1.</translation>
    </message>
</context>
<context>
    <name>RunSources</name>
    <message>
        <source>switched off in Services</source>
        <translation>desativado em Serviços</translation>
    </message>
</context>
<context>
    <name>SourceDescription</name>
    <message>
        <source>TV episodes by show, season and episode, English and more; no account or key.</source>
        <translation>Legendas de episódios de séries, buscadas por série, temporada e episódio, em inglês e outros idiomas; não precisa de conta nem de chave.</translation>
    </message>
    <message>
        <source>Ask &amp;Gestdown</source>
        <translation>Consultar &amp;Gestdown</translation>
    </message>
    <message>
        <source>Polish subtitles by the movie&apos;s own hash; no account or key.</source>
        <translation>Legendas em polonês, buscadas pelo hash do próprio filme; não precisa de conta nem de chave.</translation>
    </message>
    <message>
        <source>Ask &amp;Napiprojekt</source>
        <translation>Consultar &amp;Napiprojekt</translation>
    </message>
    <message>
        <source>%1 accepts the API key.
Without an account it allows %2 downloads a day from your address; for more, enter the username and password of a free account.</source>
        <extracomment>%1 is the service&apos;s name, %2 a number of downloads</extracomment>
        <translation>%1 aceitou a chave de API.
Sem conta, são permitidos %2 downloads por dia a partir do seu endereço IP; para ter mais, informe o nome de usuário e a senha de uma conta gratuita.</translation>
    </message>
    <message>
        <source>%1 accepts the account %2.</source>
        <translation>%1 aceitou a conta %2.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash, and by its name over REST.</source>
        <translation>Legendas buscadas pelo hash do filme e, via REST, também pelo nome.</translation>
    </message>
    <message>
        <source>OpenSubtitles &amp;protocol:</source>
        <translation>&amp;Protocolo do OpenSubtitles:</translation>
    </message>
    <message>
        <source>XML-RPC (opensubtitles.org)</source>
        <translation>XML-RPC (opensubtitles.org)</translation>
    </message>
    <message>
        <source>REST (opensubtitles.com)</source>
        <translation>REST (opensubtitles.com)</translation>
    </message>
    <message>
        <source>&amp;API key:</source>
        <translation>Chave de &amp;API:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>Nome de &amp;usuário:</translation>
    </message>
    <message>
        <source>none: the API key alone</source>
        <translation>nenhum: apenas a chave de API</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Se&amp;nha:</translation>
    </message>
    <message>
        <source>Make a free API key on the &lt;a&gt;API consumers page of opensubtitles.com&lt;/a&gt;;&lt;br&gt;paste it here (Ctrl+V) to use REST.</source>
        <translation>Crie uma chave de API gratuita na &lt;a&gt;página de consumidores de API do opensubtitles.com&lt;/a&gt;;&lt;br&gt;cole-a aqui (Ctrl+V) para usar REST.</translation>
    </message>
    <message>
        <source>%1 over REST needs your API key.</source>
        <translation>%1 via REST precisa da sua chave de API.</translation>
    </message>
    <message>
        <source>Enter your %1 API key to check it.</source>
        <translation>Informe sua chave de API do %1 para verificá-la.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash; no account or key.</source>
        <translation>Legendas buscadas pelo hash do filme; não precisa de conta nem de chave.</translation>
    </message>
    <message>
        <source>Ask &amp;SubDB</source>
        <translation>Consultar &amp;SubDB</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s name, in many languages; needs a free API key.</source>
        <translation>Legendas buscadas pelo nome do filme, em vários idiomas; precisa de uma chave de API gratuita.</translation>
    </message>
    <message>
        <source>SubDL API ke&amp;y:</source>
        <translation>Chave de &amp;API do SubDL:</translation>
    </message>
    <message>
        <source>none: SubDL is not asked</source>
        <translation>nenhuma: o SubDL não é consultado</translation>
    </message>
    <message>
        <source>&lt;a&gt;Make a free SubDL API key&lt;/a&gt; (searched by name only)</source>
        <translation>&lt;a&gt;Crie uma chave de API gratuita do SubDL&lt;/a&gt; (busca apenas pelo nome)</translation>
    </message>
    <message>
        <source>%1 accepts the API key.</source>
        <translation>%1 aceitou a chave de API.</translation>
    </message>
</context>
<context>
    <name>SourceFailure</name>
    <message>
        <source>Cannot login to %1!</source>
        <translation>Não foi possível fazer login em %1!</translation>
    </message>
    <message>
        <source>Cannot save a subtitle from %1!</source>
        <translation>Não foi possível salvar uma legenda de %1!</translation>
    </message>
    <message>
        <source>Error getting response from %1!</source>
        <translation>Erro ao obter resposta de %1!</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <extracomment>A failure&apos;s headline, then its cause on the next line.</extracomment>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
%2 não será consultado novamente nesta execução.</translation>
    </message>
</context>
<context>
    <name>SubDLClient</name>
    <message>
        <source>SubDL refused too many requests</source>
        <translation>O SubDL recusou o excesso de solicitações</translation>
    </message>
</context>
<context>
    <name>SubtitlesInside</name>
    <message>
        <source>%1 text track %2 lies inside the movie</source>
        <extracomment>%1 is a language&apos;s English name, such as &quot;English&quot;, %2 the track&apos;s number.</extracomment>
        <translation>a faixa de texto %2 (%1) está dentro do filme</translation>
    </message>
</context>
<context>
    <name>Waits</name>
    <message>
        <source>nothing found on %1; asked again after %2</source>
        <extracomment>Both are a date and a time, such as 2026-12-14 21:05.</extracomment>
        <translation>nada encontrado em %1; será consultado novamente após %2</translation>
    </message>
</context>
<context>
    <name>XmlRpcSource</name>
    <message>
        <source>The service answered with the status &quot;%1&quot;.</source>
        <translation>O serviço respondeu com o status &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>lorvent::DownloadsLeft</name>
    <message numerus="yes">
        <source>%n of %1 downloads left</source>
        <translation>
            <numerusform>resta %n de %1 downloads</numerusform>
            <numerusform>restam %n de %1 downloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n download left</source>
        <translation>
            <numerusform>resta %n download</numerusform>
            <numerusform>restam %n downloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n downloads left</source>
        <translation>
            <numerusform>resta %n download</numerusform>
            <numerusform>restam %n downloads</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, renewed on %2</source>
        <extracomment>%1 is how many downloads are left, %2 the day and hour they are renewed.</extracomment>
        <translation>%1, renovação em %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of the service, %2 the downloads it has left.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::MovieListModel</name>
    <message>
        <source>Movie file(s)</source>
        <extracomment>The column headers: the movies, and the subtitles found for each.</extracomment>
        <translation>Arquivo(s) de filme</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Encontradas</translation>
    </message>
</context>
<context>
    <name>lorvent::QtPrompts</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceSection</name>
    <message>
        <source>A password is stored in the system keyring.</source>
        <translation>Há uma senha armazenada no chaveiro do sistema.</translation>
    </message>
    <message>
        <source>A password is kept for this session only, until Lorvent ends.</source>
        <translation>Há uma senha guardada apenas para esta sessão, até o Lorvent ser fechado.</translation>
    </message>
    <message>
        <source>The password in the system keyring was refused by %1; it is asked for at the next login.</source>
        <extracomment>%1 is the name of the service.</extracomment>
        <translation>A senha do chaveiro do sistema foi recusada por %1; ela será solicitada no próximo login.</translation>
    </message>
    <message>
        <source>No password is stored.</source>
        <translation>Nenhuma senha armazenada.</translation>
    </message>
    <message>
        <source>Check %1</source>
        <translation>Verificar %1</translation>
    </message>
    <message>
        <source>&amp;Forget password</source>
        <translation>Esquecer &amp;senha</translation>
    </message>
    <message>
        <source>kept in the system keyring</source>
        <translation>guardada no chaveiro do sistema</translation>
    </message>
    <message>
        <source>kept until Lorvent ends: no keyring runs</source>
        <translation>guardada até o Lorvent ser fechado: nenhum chaveiro em execução</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceState</name>
    <message>
        <source>needs a key</source>
        <translation>precisa de uma chave</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A source switched off.</extracomment>
        <translation>desativado</translation>
    </message>
    <message>
        <source>refused the key on %1</source>
        <extracomment>%1 is a day such as &quot;18 Dec&quot;.</extracomment>
        <translation>recusou a chave em %1</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
</context>
<context>
    <name>lorvent::SourcesGoneOffer</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Asks them from now on: they need no key or account</source>
        <translation>Passa a consultá-los a partir de agora: eles não precisam de chave nem de conta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not answer: out of reach or gone.</source>
        <translation>
            <numerusform>%1 não respondeu: está inacessível ou deixou de existir.</numerusform>
            <numerusform>%1 não responderam: estão inacessíveis ou deixaram de existir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch on %1</source>
        <translation>Ativar %1</translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>Chave de %1</translation>
    </message>
</context>
<context>
    <name>lorvent::SubtitleFilesBox</name>
    <message>
        <source>Subtitle files</source>
        <translation>Arquivos de legenda</translation>
    </message>
    <message>
        <source>Put the &amp;language in subtitle names</source>
        <translation>Incluir o &amp;idioma no nome das legendas</translation>
    </message>
    <message>
        <source>Heat.en.srt instead of Heat.srt, which every media player reads: a movie keeps a subtitle per language, and forced subtitles (foreign parts only) are kept as Heat.en.forced.srt.</source>
        <translation>Heat.en.srt em vez de Heat.srt, que todo reprodutor de mídia lê: o filme mantém uma legenda por idioma, e as legendas forçadas (apenas partes em idioma estrangeiro) são guardadas como Heat.en.forced.srt.</translation>
    </message>
    <message>
        <source>Save subtitles as UTF-&amp;8</source>
        <translation>Salvar legendas em UTF-&amp;8</translation>
    </message>
    <message>
        <source>Converts subtitles written in an older code page, such as Windows-1250, so that every player shows their letters.</source>
        <translation>Converte legendas escritas em uma página de código antiga, como Windows-1250, para que todo reprodutor exiba os caracteres corretamente.</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Subtitles for the hearing impaired: taken or not, preferred, or avoided.</extracomment>
        <translation>indiferente</translation>
    </message>
    <message>
        <source>prefer</source>
        <translation>preferir</translation>
    </message>
    <message>
        <source>avoid</source>
        <translation>evitar</translation>
    </message>
    <message>
        <source>Allow subtitles made by a &amp;machine or an AI</source>
        <translation>Permitir legendas feitas por &amp;máquina ou IA</translation>
    </message>
    <message>
        <source>Subtitles that the service says were translated by a machine or an AI are passed over unless this is checked.</source>
        <translation>Legendas que o serviço indica como traduzidas por máquina ou IA são ignoradas, a menos que esta opção esteja marcada.</translation>
    </message>
    <message>
        <source>Pass over subtitles that do not &amp;fit the movie</source>
        <translation>Ignorar legendas que não &amp;combinam com o filme</translation>
    </message>
    <message>
        <source>A subtitle found by name, not by the movie&apos;s hash, is not installed when it ends more than a minute (or 2% of the movie) after the movie, or ends before 60% of it: the next result is tried.</source>
        <translation>Uma legenda encontrada pelo nome, e não pelo hash do filme, não é instalada quando termina mais de um minuto (ou 2% do filme) depois do fim do filme, ou antes de 60% dele: o próximo resultado é testado.</translation>
    </message>
    <message>
        <source>Convert subtitles to the movie&apos;s frame &amp;rate</source>
        <translation>Converter legendas para a &amp;taxa de quadros do filme</translation>
    </message>
    <message>
        <source>A subtitle found by name that is timed for another frame rate than the movie&apos;s is converted by the service that can (OpenSubtitles over REST), and passed over at the others.</source>
        <translation>Uma legenda encontrada pelo nome e sincronizada para uma taxa de quadros diferente da do filme é convertida pelo serviço que oferece isso (OpenSubtitles via REST) e ignorada nos demais.</translation>
    </message>
    <message>
        <source>Subtitles for the &amp;hearing impaired:</source>
        <translation>Legendas para &amp;deficientes auditivos:</translation>
    </message>
</context>
<context>
    <name>lorvent::TFLanguages</name>
    <message>
        <source>Lorvent - language</source>
        <translation>Lorvent - idioma</translation>
    </message>
    <message>
        <source>Primary:</source>
        <translation>Principal:</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Secundário:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Language codes</source>
        <translation>Códigos de idioma</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Os códigos de idioma devem ter 3 caracteres!</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Seleção de idioma</translation>
    </message>
    <message>
        <source>Primary and secondary language should be different!</source>
        <translation>Os idiomas principal e secundário devem ser diferentes!</translation>
    </message>
    <message>
        <source>The language settings could not be saved.
%1</source>
        <translation>Não foi possível salvar as configurações de idioma.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFMain</name>
    <message>
        <source>%1

Open the Services dialog?</source>
        <translation>%1

Abrir a janela de Serviços?</translation>
    </message>
    <message>
        <source>Add movies</source>
        <translation>Adicionar filmes</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Get all subtitles for this language(s)</source>
        <translation>Obter todas as legendas deste(s) idioma(s)</translation>
    </message>
    <message>
        <source>Download Subtitles</source>
        <translation>Baixar legendas</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Tip: Use drag &amp; drop to add movie files and folders</source>
        <translation>Dica: arraste e solte para adicionar arquivos e pastas de filmes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Código de idioma</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Os códigos de idioma devem ter 3 caracteres!</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no file on disk has the name that the file dialog gave. The dialog cannot give back a name in another encoding than the system&apos;s; add the folder that holds the file instead</source>
        <translation>Não é possível adicionar &quot;%1&quot;: nenhum arquivo no disco tem o nome informado pela janela de arquivos. A janela não consegue retornar um nome em uma codificação diferente da do sistema; em vez disso, adicione a pasta que contém o arquivo</translation>
    </message>
    <message>
        <source>Choose a movie folder</source>
        <translation>Escolha uma pasta de filmes</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no folder on disk has the name that the folder dialog gave</source>
        <translation>Não é possível adicionar &quot;%1&quot;: nenhuma pasta no disco tem o nome informado pela janela de pastas</translation>
    </message>
    <message>
        <source>Are you sure you want to stop?</source>
        <translation>Tem certeza de que deseja parar?</translation>
    </message>
    <message>
        <source>Download subtitles from:</source>
        <translation>Baixar legendas de:</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licença: %1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFServices</name>
    <message>
        <source>Lorvent - services</source>
        <translation>Lorvent - serviços</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Execuções</translation>
    </message>
    <message>
        <source>Also search by &amp;name when the hash finds nothing</source>
        <translation>Também buscar pelo &amp;nome quando o hash não encontrar nada</translation>
    </message>
    <message>
        <source>S&amp;kip movies that already have subtitles</source>
        <translation>&amp;Pular filmes que já têm legendas</translation>
    </message>
    <message>
        <source>Wait before asking a&amp;gain about movies that found nothing</source>
        <translation>Aguardar antes de consultar no&amp;vamente sobre filmes sem resultados</translation>
    </message>
    <message>
        <source>A service that found nothing for a movie is asked about it again 1 day later, then after 2, 4, 8, 16 and 32 days, and every 32 days after that, which spares its daily limits.</source>
        <translation>Um serviço que não encontrou nada para um filme é consultado de novo sobre ele após 1 dia, depois após 2, 4, 8, 16 e 32 dias, e a cada 32 dias a partir daí, o que poupa seus limites diários.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept only until Lorvent ends.</source>
        <translation>Nenhum chaveiro disponível: a senha fica guardada apenas até o Lorvent ser fechado.</translation>
    </message>
    <message>
        <source>The service settings could not be saved.
%1</source>
        <translation>Não foi possível salvar as configurações dos serviços.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineOptions</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>idioma desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown source &apos;%1&apos;</source>
        <translation>serviço desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--hearing-impaired takes either, prefer or avoid, not &apos;%1&apos;</source>
        <translation>--hearing-impaired aceita either, prefer ou avoid, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--age takes a duration such as 36h, 2w or 1w2d, not &apos;%1&apos;</source>
        <translation>--age aceita uma duração como 36h, 2w ou 1w2d, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção &apos;%1&apos; precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--quiet and --verbose cannot go together</source>
        <translation>--quiet e --verbose não podem ser usados juntos</translation>
    </message>
    <message>
        <source>Usage: lorvent-cli [OPTION]... PATH...
  or:  lorvent-cli [OPTION]...   (paths from a media manager&apos;s environment)
Fetch subtitles for movie files, and for the movies in folders and below them.

  -l, --language CODE         a wanted language; repeat it in order of preference
                                (ENG, hr, deu, pt-BR, ...; default: languages.ini)
  -s, --source NAME           ask only this source; repeatable
                                (%1)
  -a, --all                   install every subtitle found for a language
      --language-in-names     name files Movie.en.srt and fetch every language
      --no-language-in-names  name files Movie.srt
      --utf8, --no-utf8       save subtitles as UTF-8, or as they came
      --hearing-impaired either|prefer|avoid
                              how subtitles for the hearing impaired are chosen
      --allow-machine-translated  allow subtitles made by a machine or an AI
      --no-by-name            never search by the movie&apos;s name
      --fit, --no-fit         pass over subtitles found by name that end well
                                after the movie or before most of it, or do not
      --convert-frame-rate, --no-convert-frame-rate
                              convert subtitles found by name to the movie&apos;s
                                frame rate where the source can, else pass them
                                over; or take them as they come
      --force                 ask also for movies that have subtitles already
                                beside them or inside them
      --age DURATION          only movies changed within DURATION (36h, 2w, 1w2d)
      --dry-run               search only: download and write nothing
      --json                  write the results as JSON Lines
  -q, --quiet                 print nothing but errors
  -v, --verbose               print what each source said, on standard error
      --config DIR            read services.ini and languages.ini from DIR
      --ignore-history        ask again now about movies that found nothing lately
      --forget PATH...        remove what the history holds about these movies
      --help                  show this help and exit
      --version               show the version and exit

Options not given take their values from the settings the window saves.
Exit status: 0 every movie has a subtitle, 1 some movie has none, 2 usage error,
3 a source refused the run, 4 the configuration cannot be read or the HTTP
module cannot be loaded, 128+N stopped by signal N.

Without PATH, the paths come from radarr_moviefile_path, sonarr_episodefile_paths
or sonarr_episodefile_path; radarr_eventtype=Test or sonarr_eventtype=Test checks
the settings of the enabled sources.
See lorvent-cli(1) for more.
</source>
        <extracomment>The options&apos; names, the values they take (either, prefer, avoid), the file names and the media manager&apos;s variables stay as they are. %1 is the list of the sources&apos; names.</extracomment>
        <translation>Uso: lorvent-cli [OPÇÃO]... CAMINHO...
 ou: lorvent-cli [OPÇÃO]...   (caminhos do ambiente de um gerenciador de mídia)
Baixa legendas para arquivos de filme e para os filmes em pastas e subpastas.

  -l, --language CÓDIGO       um idioma desejado; repita-o em ordem de preferência
                                (ENG, hr, deu, pt-BR, ...; padrão: languages.ini)
  -s, --source NOME           consultar apenas este serviço; pode ser repetido
                                (%1)
  -a, --all                   instalar todas as legendas encontradas de um idioma
      --language-in-names     nomear os arquivos como Movie.en.srt e buscar
                                todos os idiomas
      --no-language-in-names  nomear os arquivos como Movie.srt
      --utf8, --no-utf8       salvar as legendas em UTF-8 ou como vieram
      --hearing-impaired either|prefer|avoid
                              como escolher legendas para deficientes auditivos
      --allow-machine-translated  permitir legendas feitas por máquina ou IA
      --no-by-name            nunca buscar pelo nome do filme
      --fit, --no-fit         ignorar ou não as legendas encontradas pelo nome
                                que terminam bem depois do filme ou antes da
                                maior parte dele
      --convert-frame-rate, --no-convert-frame-rate
                              converter as legendas encontradas pelo nome para
                                a taxa de quadros do filme quando o serviço
                                permitir, senão ignorá-las; ou aceitá-las como
                                vierem
      --force                 consultar também filmes que já têm legendas
                                ao lado deles ou dentro deles
      --age DURAÇÃO           apenas filmes alterados dentro de DURAÇÃO
                                (36h, 2w, 1w2d)
      --dry-run               apenas buscar: não baixar nem gravar nada
      --json                  gravar os resultados como JSON Lines
  -q, --quiet                 não exibir nada além de erros
  -v, --verbose               exibir o que cada serviço respondeu, na saída
                                de erro padrão
      --config PASTA          ler services.ini e languages.ini de PASTA
      --ignore-history        consultar de novo agora os filmes que não tiveram
                                resultados recentemente
      --forget CAMINHO...     remover o que o histórico guarda sobre esses filmes
      --help                  mostrar esta ajuda e sair
      --version               mostrar a versão e sair

As opções não informadas usam os valores das configurações salvas pela janela.
Status de saída: 0 todo filme tem legenda, 1 algum filme não tem, 2 erro de uso,
3 um serviço recusou a execução, 4 não é possível ler a configuração ou carregar
o módulo HTTP, 128+N interrompido pelo sinal N.

Sem CAMINHO, os caminhos vêm de radarr_moviefile_path, sonarr_episodefile_paths
ou sonarr_episodefile_path; radarr_eventtype=Test ou sonarr_eventtype=Test
verifica as configurações dos serviços ativados.
Consulte lorvent-cli(1) para mais informações.
</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineProgram</name>
    <message>
        <source>Try &apos;lorvent-cli --help&apos; for more information.</source>
        <translation>Execute &apos;lorvent-cli --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>%1 needs the password of the account %2, and none was given: keep it in the keyring (the Services dialog), or set the environment variable %3, or run on a terminal to be asked for it</source>
        <extracomment>%1 is the name of the service, %2 the account, %3 the environment variable.</extracomment>
        <translation>%1 precisa da senha da conta %2, e nenhuma foi informada: guarde-a no chaveiro (na janela Serviços), defina a variável de ambiente %3 ou execute em um terminal para que ela seja solicitada</translation>
    </message>
    <message>
        <source>cannot access &apos;%1&apos;: %2</source>
        <extracomment>%1 is the path, %2 why it cannot be reached.</extracomment>
        <translation>não foi possível acessar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--forget needs the PATH of a movie or a folder</source>
        <translation>--forget precisa do CAMINHO de um filme ou de uma pasta</translation>
    </message>
    <message>
        <source>there is no place for the history (no HOME)</source>
        <translation>não há onde guardar o histórico (HOME não definida)</translation>
    </message>
    <message>
        <source>no PATH given, and no media manager&apos;s path in the environment</source>
        <translation>nenhum CAMINHO informado e nenhum caminho de gerenciador de mídia no ambiente</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineRun</name>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Os códigos de idioma devem ter 3 caracteres!</translation>
    </message>
    <message>
        <source>%1 is not asked again in this run: %2</source>
        <extracomment>%1 is the name of the service, %2 why it stopped.</extracomment>
        <translation>%1 não será consultado novamente nesta execução: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineSettings</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is no ini file</source>
        <translation>não foi possível ler %1: não é um arquivo ini</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: %2</source>
        <translation>não foi possível ler a pasta de configuração %1: %2</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: it is no folder</source>
        <translation>não foi possível ler a pasta de configuração %1: não é uma pasta</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::ResultOutput</name>
    <message numerus="yes">
        <source>%n movie: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <extracomment>%n movies in all, then how many of them had each outcome.</extracomment>
        <translation>
            <numerusform>%n filme: %1 com legenda, %2 sem legenda, %3 pulado(s), %4 com falha, %5 não consultado(s)</numerusform>
            <numerusform>%n filmes: %1 com legenda, %2 sem legenda, %3 pulado(s), %4 com falha, %5 não consultado(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n movies: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <translation>
            <numerusform>%n filme: %1 com legenda, %2 sem legenda, %3 pulado(s), %4 com falha, %5 não consultado(s)</numerusform>
            <numerusform>%n filmes: %1 com legenda, %2 sem legenda, %3 pulado(s), %4 com falha, %5 não consultado(s)</numerusform>
        </translation>
    </message>
</context>
</TS>
