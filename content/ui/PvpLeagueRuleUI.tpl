{
 "name": "PvpLeagueRuleUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 82
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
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
     "position": [
      0,
      0,
      0
     ],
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
     "position": [
      0,
      370,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 400,
       "height": 40,
       "depth": 3,
       "text": "League rules"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      510,
      370,
      0
     ],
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
   "position": [
    0,
    -40,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "depth": 83,
     "clipping": "SoftClip",
     "clipCenter": [
      0,
      0
     ],
     "clipSize": [
      1000,
      660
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
     "position": [
      0,
      -240,
      0
     ],
     "children": [
      {
       "name": "RuleContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "Rule1Container",
         "position": [
          0,
          540,
          0
         ],
         "children": [
          {
           "name": "ContentLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 900,
             "height": 60,
             "depth": 84,
             "text": ""
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "Rule2Container",
         "position": [
          0,
          470,
          0
         ],
         "children": [
          {
           "name": "ContentLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 900,
             "height": 60,
             "depth": 84,
             "text": ""
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "Rule3Container",
         "position": [
          0,
          400,
          0
         ],
         "children": [
          {
           "name": "ContentLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 900,
             "height": 60,
             "depth": 84,
             "text": ""
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "Rule4Container",
         "position": [
          0,
          330,
          0
         ],
         "children": [
          {
           "name": "ContentLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 900,
             "height": 60,
             "depth": 84,
             "text": ""
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "Rule5Container",
         "position": [
          0,
          260,
          0
         ],
         "children": [
          {
           "name": "ContentLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 900,
             "height": 60,
             "depth": 84,
             "text": ""
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "Rule6Container",
         "position": [
          0,
          190,
          0
         ],
         "children": [
          {
           "name": "ContentLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 900,
             "height": 60,
             "depth": 84,
             "text": ""
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "Rule7Container",
         "position": [
          0,
          120,
          0
         ],
         "children": [
          {
           "name": "ContentLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 900,
             "height": 60,
             "depth": 84,
             "text": ""
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "Rule8Container",
         "position": [
          0,
          50,
          0
         ],
         "children": [
          {
           "name": "ContentLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 900,
             "height": 60,
             "depth": 84,
             "text": ""
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "Rule9Container",
         "position": [
          0,
          -20,
          0
         ],
         "children": [
          {
           "name": "ContentLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 900,
             "height": 60,
             "depth": 84,
             "text": ""
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "Rule10Container",
         "position": [
          0,
          -90,
          0
         ],
         "children": [
          {
           "name": "ContentLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 900,
             "height": 60,
             "depth": 84,
             "text": ""
            }
           ]
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "GradeWidget",
       "position": [
        0,
        505,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 900,
         "height": 60,
         "depth": 84
        }
       ],
       "children": [
        {
         "name": "GradeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 600,
           "height": 30,
           "depth": 85,
           "text": "Grades rise with league points"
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
