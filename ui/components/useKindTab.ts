import { useNavigate, useSearchParams } from 'react-router-dom';
import { TAB_PARAM, tabOf, type KindTab } from '../adapters/common';

/**
 * The page's tab, kept in the address so other pages can link to it; switching replaces the
 * history entry instead of adding one. `pathOf` gives the page's address for a tab.
 */
export function useKindTab(pathOf: (tab: KindTab) => string): [KindTab, (tab: KindTab) => void] {
  const [params] = useSearchParams();
  const navigate = useNavigate();
  return [tabOf(params.get(TAB_PARAM)), (tab) => void navigate(pathOf(tab), { replace: true })];
}
