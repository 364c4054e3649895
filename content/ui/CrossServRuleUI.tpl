{
 "name": "CrossServRuleUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 78
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": 0
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "Bg",
     "components": [
      {
       "type": "UISprite",
       "width": 1100,
       "height": 820,
       "depth": 1,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 400,
       "height": 40,
       "depth": 3,
       "text": "Cross-server rules"
      }
     ]
    },
    {
     "name": "CloseButton",
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonClose"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "ScrollView",
   "components": [
    {
     "type": "UIPanel",
     "depth": 61,
     "clipping": "SoftClip",
     "clipCenter": [
      0,
      0
     ],
     "clipSize": [
      1000,
      620
     ]
    },
    {
     "type": "UIScrollView",
     "movement": "Vertical"
    }
   ],
   "children": [
    {
     "name": "RuleItem",
     "children": [
      {
       "name": "RuleContainer",
       "components": [
        {
         "type": "UITable",
         "columns": 1
        }
       ],
       "children": [
        {
         "name": "Rule1Container",
         "components": [
          {
           "type": "UIWidget",
           "width": 900,
           "height": 60,
           "depth": 62
          }
         ],
         "children": [
          {
           "name": "ContentLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 880,
             "height": 60,
             "depth": 63,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "Rule2Container",
         "components": [
          {
           "type": "UIWidget",
           "width": 900,
           "height": 60,
           "depth": 62
          }
         ],
         "children": [
          {
           "name": "ContentLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 880,
             "height": 60,
             "depth": 63,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "Rule3Container",
         "components": [
          {
           "type": "UIWidget",
           "width": 900,
           "height": 60,
           "depth": 62
          }
         ],
         "children": [
          {
           "name": "ContentLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 880,
             "height": 60,
             "depth": 63,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "Rule4Container",
         "components": [
          {
           "type": "UIWidget",
           "width": 900,
           "height": 60,
           "depth": 62
          }
         ],
         "children": [
          {
           "name": "ContentLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 880,
             "height": 60,
             "depth": 63,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "Rule5Container",
         "components": [
          {
           "type": "UIWidget",
           "width": 900,
           "height": 60,
           "depth": 62
          }
         ],
         "children": [
          {
           "name": "ContentLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 880,
             "height": 60,
             "depth": 63,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "Rule6Container",
         "components": [
          {
           "type": "UIWidget",
           "width": 900,
           "height": 60,
           "depth": 62
          }
         ],
         "children": [
          {
           "name": "ContentLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 880,
             "height": 60,
             "depth": 63,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "Rule7Container",
         "components": [
          {
           "type": "UIWidget",
           "width": 900,
           "height": 60,
           "depth": 62
          }
         ],
         "children": [
          {
           "name": "ContentLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 880,
             "height": 60,
             "depth": 63,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "Rule8Container",
         "components": [
          {
           "type": "UIWidget",
           "width": 900,
           "height": 60,
           "depth": 62
          }
         ],
         "children": [
          {
           "name": "ContentLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 880,
             "height": 60,
             "depth": 63,
             "text": ""
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
