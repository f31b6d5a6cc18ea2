import { RefreshCw } from 'lucide-react';
import { useAppUpdate } from '../library/update';
import { HEALTH_SOURCES, failureSourceOf, healthState } from '../source';
import { healthNoteText } from './sourceHealthTexts';
import { useSourceHealth } from '../library';

/** A site that changed its pages needs a new version of the app: offer the update check. */
function UpdateCheck() {
  const update = useAppUpdate();
  return (
    <>
      <button
        type="button"
        className="btn btn-secondary btn-sm"
        disabled={update.isFetching}
        onClick={() => void update.refetch()}
      >
        <RefreshCw size={16} aria-hidden="true" />
        {update.isFetching ? 'Mengecek…' : 'Cek pembaruan'}
      </button>
      {/* An offer shows in the update banner. */}
      {!update.isFetching && update.isSuccess && update.data === null && (
        <span className="error-box__note">Sudah versi terbaru.</span>
      )}
    </>
  );
}

/** Under a failed page's own sentence: what is known of the source it came from. */
export function SourceHealthNote({ error }: { error: unknown }) {
  const records = useSourceHealth();
  const source = HEALTH_SOURCES.find(({ key }) => key === failureSourceOf(error));
  const health = source && records[source.key];
  const text = source ? healthNoteText(source.name, health) : null;
  if (text === null) return null;
  return (
    <>
      <p className="error-box__note">{text}</p>
      {health && healthState(health) === 'changed' && <UpdateCheck />}
    </>
  );
}
