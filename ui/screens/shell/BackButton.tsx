import { ArrowLeft } from 'lucide-react';
import { useNavigate } from 'react-router-dom';
import { historyIndex } from './goingBack';

/** Back through the history; a page opened first (from a notification, say) goes to its list instead. */
export function BackButton({ listPath }: { listPath: string }) {
  const navigate = useNavigate();
  const goBack = () =>
    void (historyIndex(window.history.state) > 0 ? navigate(-1) : navigate(listPath, { replace: true }));
  return (
    <button type="button" className="top-back" aria-label="Kembali" title="Kembali" onClick={goBack}>
      <ArrowLeft size={22} aria-hidden="true" />
    </button>
  );
}
